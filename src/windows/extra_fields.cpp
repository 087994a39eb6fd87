/*
 * Describes a company's extra fields as tables, one for headers and one for lines, and turns such
 * a table into a form's tab. An entry of a table ties a set-up id to the record value, its caption
 * and the names of its controls, so the tab and the rules work from one description.
 * extraFieldsTab makes the rows from the table; text fields also get a lookup button and a
 * description.
 */
#include "src/windows/extra_fields.h"

#include <utility>

#include "platform/records/documents.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// Shared by a text entry and the description beside it, so that the two are drawn equally wide.
constexpr int textWidth = 36;
constexpr const char* textPicture = "@s80";
constexpr const char* numberPicture = "@n-25.4";

// One list is stored twice, as the file manager and as the row whose Description is shown, so the
// two cannot come from different lists.
template <class List>
ExtraText text(ExtraField field, int& usesList, File<List>& list, void (*pickList)(), std::string lookupButton) {
    // The name follows from the list's prefix: a prefix ABC gives ?ABC:DESCRIPTION.
    const std::string description = "?" + std::string(list.prefix()) + ":DESCRIPTION";
    return {std::move(field), usesList, list, list, pickList, std::move(lookupButton), description};
}

Element row(const ExtraField& field, int width, Element beside = {}) {
    return group(field.group, {Field{display(field.captionControl, field.caption.get(), "@s25"),
                                     entry(field.entry, field.value, field.picture).width(width), std::move(beside)}});
}

// Only the description is hidden here, not the button.
Element listControls(const ExtraText& field) {
    return group("", {lookupButton(field.lookupButton),
                      display(field.description, field.listRow.get().Description, "@s255").width(textWidth).hidden()});
}

}  // namespace

ExtraFieldTable headerExtraFields(int firstLookup, std::string dateGroup) {
    // Four names are needed: a start of 2 takes :2 to :5, a start of 3 takes :3 to :6. The
    // exchange-rate tab of the same window has ?CALLLOOKUP:7, so a start of 4 would already give
    // two buttons one name.
    const auto lookup = [&](int field) { return "?CALLLOOKUP:" + std::to_string(firstLookup + field); };
    return {
        .usage = sql("DBA.ZKHeaderTransaction"),
        .tab = "?TAB7",
        .tabCaption = "E&xtra Fields",
        .group = "?GROUPEXTRA",
        .texts =
            {
                text({"HT1", INT4.String1, textPicture, ZKS.Hdr1Name, "?EXTFIELD1GROUP", "?ZKS:HDR1NAME",
                      "?INT4:STRING1"},
                     ZKS.lookup1, ZKH, TZKHEADER1, lookup(0)),
                text({"HT2", INT4.String2, textPicture, ZKS.Hdr2Name, "?EXTFIELD2GROUP", "?ZKS:HDR2NAME",
                      "?INT4:STRING2"},
                     ZKS.lookup2, ZKH2, TZKHEADER2, lookup(1)),
                text({"HT3", INT4.String3, textPicture, ZKS.Hdr3Name, "?EXTFIELD3GROUP", "?ZKS:HDR3NAME",
                      "?INT4:STRING3"},
                     ZKS.lookup3, ZKH3, TZKHEADER3, lookup(2)),
                text({"HT4", INT4.String4, textPicture, ZKS.Hdr4Name, "?EXTFIELD4GROUP", "?ZKS:HDR4NAME",
                      "?INT4:STRING4"},
                     ZKS.lookup4, ZKH4, TZKHEADER4, lookup(3)),
            },
        .others =
            {
                {"NHT", INT4.Numeric1, numberPicture, ZKS.Hdr5Name, "?EXTFIELD5GROUP", "?ZKS:HDR5NAME",
                 "?INT4:NUMERIC1"},
                {"DHT", INT4.Date1, "@d6-", ZKS.HdrDate1, std::move(dateGroup), "?ZKS:HDRDATE1", "?INT4:DATE1"},
            },
    };
}

// Needs at least four lookup buttons: at() throws std::out_of_range on a shorter list, and further
// names are ignored. Captions and values are numbered differently. Dtl2Name belongs to the number,
// so DT3 goes with Dtl3Name but with String2.
ExtraFieldTable lineExtraFields(const std::vector<std::string>& lookupButtons, std::string group) {
    return {
        .usage = sql("DBA.ZKDetailTransaction"),
        .tab = "?TAB5",
        .tabCaption = "Extra Fields",
        .group = std::move(group),
        .texts =
            {
                text({"DT1", INT2.String1, textPicture, ZKS.Dtl1Name, "?GROUPEXTFIELD1", "?ZKS:DTL1NAME",
                      "?INT2:STRING1"},
                     ZKS.DtlLookup1, ZKD1, TZKDETAIL1, lookupButtons.at(0)),
                text({"DT3", INT2.String2, textPicture, ZKS.Dtl3Name, "?GROUPEXTFIELD2", "?ZKS:DTL3NAME",
                      "?INT2:STRING2"},
                     ZKS.DtlLookup2, ZKD3, TZKDETAIL2P, lookupButtons.at(1)),
                text({"DT4", INT2.String3, textPicture, ZKS.Dtl4Name, "?GROUPEXTFIELD3", "?ZKS:DTL4NAME",
                      "?INT2:STRING3"},
                     ZKS.DtlLookup3, ZKD4, TZKDETAIL3P, lookupButtons.at(2)),
                text({"DT5", INT2.String4, textPicture, ZKS.Dtl5Name, "?GROUPEXTFIELD4", "?ZKS:DTL5NAME",
                      "?INT2:STRING4"},
                     ZKS.DtlLookup4, ZKD5, TZKDETAIL4P, lookupButtons.at(3)),
            },
        .others =
            {
                {"NDT", INT2.Numeric1, numberPicture, ZKS.Dtl2Name, "?GROUPEXTFIELD5", "?ZKS:DTL2NAME",
                 "?INT2:NUMERIC1"},
            },
    };
}

// Rows keep the order of the table, texts first. The number and the date pass width 0 and have
// nothing beside their entry.
Element extraFieldsTab(const ExtraFieldTable& table) {
    std::vector<Element> rows;
    for (const ExtraText& field : table.texts) rows.push_back(row(field, textWidth, listControls(field)));
    for (const ExtraField& field : table.others) rows.push_back(row(field, 0));
    return tab(table.tab, table.tabCaption, {Form{group(table.group, std::move(rows))}, stretch()});
}

Element editExtraFieldsButton() { return button("?EDITEXTRA", "&Edit Extra Fields").hidden(); }

}  // namespace stock
