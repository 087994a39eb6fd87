// The extra fields of a line, which may still change once its document is approved.
#include <utility>

#include "platform/host/window_manager.h"
#include "platform/records/extra_fields.h"
#include "platform/routines/stored_document.h"
#include "platform/siblings/locked_document.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

/// A text field of the line. One that is `listed` is mandatory and takes only values of its list.
struct TextField {
    // Copies of a field are cheap and share their target: value, list and row refer to the line
    // and to the global file buffers, so a copy edits the same storage.
    const char* id;
    std::string control;
    std::string caption;
    bool listed;
    std::string& value;
    FILEMANAGER& list;
    ExtraFieldValue& row;
    void (*pickList)();

    std::string lookup() const { return control + ":LOOKUP"; }
};

// A field without a caption counts as unused and costs no query. One with a caption also needs a
// row that ties its id to this transaction.
bool isUsed(const char* id, const std::string& caption, std::string_view transactionName) {
    return !caption.empty() &&
           orRefuse(db().exists(
               sql("select 1 from DBA.ZKDetailTransaction where ID=? and Transcode=?", id, transactionName)));
}

// The result refers into `line`, which must outlive it. Ids and string columns do not run in step:
// DT3 goes with String2 and DT5 with String4, because the second caption belongs to the numeric
// field that the caller adds itself.
std::vector<TextField> usedTextFields(const ZKSETUP& setup, INTRANSDTL& line, std::string_view transactionName) {
    std::vector<TextField> used;
    for (const TextField& field : {
             TextField{"DT1", "?INT2:STRING1", setup.Dtl1Name, setup.DtlLookup1 == 1, line.String1, ZKD1, ZKD1,
                       TZKDETAIL1},
             TextField{"DT3", "?INT2:STRING2", setup.Dtl3Name, setup.DtlLookup2 == 1, line.String2, ZKD3, ZKD3,
                       TZKDETAIL2P},
             TextField{"DT4", "?INT2:STRING3", setup.Dtl4Name, setup.DtlLookup3 == 1, line.String3, ZKD4, ZKD4,
                       TZKDETAIL3P},
             TextField{"DT5", "?INT2:STRING4", setup.Dtl5Name, setup.DtlLookup4 == 1, line.String4, ZKD5, ZKD5,
                       TZKDETAIL4P},
         })
        if (isUsed(field.id, field.caption, transactionName)) used.push_back(field);
    return used;
}

Element rowOf(const TextField& field) {
    Element value = entry(field.control, field.value, "@s80").width(30);
    if (!field.listed) return Field{field.caption.c_str(), value};
    return Field{field.caption.c_str(), std::move(value).required(), lookupButton(field.lookup()),
                 display(field.control + ":DESCRIPTION", field.row.Description, "@s255").width(30)};
}

// The handlers hold `field` by reference, so it must stay in place until the window has finished
// running.
void tieToList(WINDOWMANAGER& window, const TextField& field) {
    // Loads the list row of the stored value, so that the description shown beside the entry
    // belongs to it.
    window.on(Stage::Init, [&] { field.list.find(field.value); });
    window.onAccept(field.control, [&]() -> Refusal {
        // The value is emptied first and then filled from the row that was found, so the line
        // takes the ID as the list spells it. An unknown or blocked value clears the row: typing
        // the ID of a blocked row leaves an empty entry and is refused, while an entry the user
        // emptied passes here.
        const std::string typed = std::exchange(field.value, {});
        if (!field.list.find(typed) || field.row.Blocked == 1) field.list.clear();
        field.value = field.row.ID;
        return field.value.empty() && !typed.empty() ? silently(field.control) : none;
    });
    window.onAccept(field.lookup(), [&] {
        if (window.lookUp(field.pickList)) field.value = field.row.ID;
    });
}

}  // namespace

void FIN_EDITEXTRAFIELDS(std::string_view transactionName) {
    File<INTRANSDTL> line;
    readContextLine(line);
    File<ZKSETUP> setup;
    setup.find(1);
    // Built once and never resized, because the window's handlers keep references to its elements.
    const std::vector<TextField> fields = usedTextFields(setup, line, transactionName);
    Form form{};
    for (const TextField& field : fields) form.children.push_back(rowOf(field));
    if (isUsed("NDT", setup.Dtl2Name, transactionName))
        form.children.push_back(Field{setup.Dtl2Name.c_str(), entry("?INT2:NUMERIC1", line.Numeric1, "@n-25.4")});

    // Looks at the document that the lock returns, not at one read when the window opened. Being
    // void is the one state refused here; an approved document passes.
    const auto needsNotVoid = [&]() -> Status {
        TRY_VALUE(document, lockDocument(line.SiteID, line.Sys));
        return document.Void_ ? Status(refusalAbout(document, "is void")) : Status();
    };
    WINDOWMANAGER window("fIN_EditExtraFields", {"Extra Fields", Column{form, Buttons{okButton(), cancelButton()}}});
    window.updates({.file = line, .changeTitle = "", .writesAlong = needsNotVoid});
    // A field that is not listed gets no handler and takes free text.
    for (const TextField& field : fields)
        if (field.listed) tieToList(window, field);
    window.Run();
}

}  // namespace stock
