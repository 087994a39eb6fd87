/*
 * Draws pick lists and forms with extra fields while their captions are long, and looks for layout
 * faults in English and then in Indonesian. The test fills one company, lists the windows in a
 * table with the document and the keys that each needs, and opens them one after another.
 * onThreadOf() prepares the thread of each window with connection, context and document before the
 * window runs.
 */
#include <gmock/gmock.h>

#include "platform/desktop/window_thread.h"
#include "platform/host/request.h"
#include "platform/host/working_context.h"
#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "src/adjustment/debit/header_form.h"
#include "src/adjustment/debit/line_form.h"
#include "src/adjustment/debit/pick_lists.h"
#include "src/adjustment/pick_lists.h"
#include "src/frame/outside_procedures.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/company.h"
#include "tests/support/language.h"

namespace stock {
namespace {

/// Every caption and description at its longest, so that whatever a company names them fits.
constexpr const char* longSetUp = R"(
    update DBA.ZKSetup set Hdr1Name='Reason for the adjustment', lookup1=1, Hdr2Name='Carrier', Hdr3Name='Third',
        lookup3=1, Hdr4Name='Fourth', Hdr5Name='Number of boxes on pallet', HdrDate1='Date of the count',
        Dtl1Name='Colour of the counted box', DtlLookup1=1, Dtl2Name='Weight of the counted box',
        Dtl3Name='Shelf', DtlLookup2=1, Dtl4Name='Bin', Dtl5Name='Tray';
    insert into DBA.ZKHeaderTransaction (ID, Transcode) select ID, 'Inventory Adjustment IN' from (
        select 'HT1' as ID union select 'HT2' union select 'HT3' union select 'HT4' union select 'NHT'
        union select 'DHT') ids;
    insert into DBA.ZKDetailTransaction (ID, Transcode) select ID, 'Inventory Adjustment IN' from (
        select 'DT1' as ID union select 'DT3' union select 'DT4' union select 'DT5' union select 'NDT') ids;
    insert into DBA.ZKHeader1 (ID, Description, Blocked) values
        ('FOUND', 'Found in a count of the whole warehouse, after the inventory was taken on the last day', 0);
    insert into DBA.ZKDetail1 (ID, Description, Blocked) values ('BLUE', 'Sky blue', 0);
    insert into DBA.ZKProjects (ProjectID, ProjectName, ProjectItemsOnly) values ('PRJ', 'A project', 1);
    insert into DBA.ZKProjectItems (ProjectID, ItemID) values ('PRJ', 'BOLT');
    insert into DBA.ARCustomer (CustID, CustName, City, CurrencyID) values ('C9', 'A customer', 'Jakarta', 'IDR');)";

// The connection is a local of this function and so lasts until the window has returned. The
// context is adopted before the window's own function runs, which may then change it.
void onThreadOf(const Company& company, const INTRANSHDR& document, const std::function<void()>& window) {
    const ThreadConnection connection(company.connect());
    GLO.adopt(*loadWorkingContext("CLERK"));
    takeFirstLineOf(document);
    window();
}

TEST(PickLists, AndExtraFieldsFitTheScreenInBothLanguages) {
    Company company(Engine::SQLite);
    company.run(longSetUp);
    const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 2}}});
    // The same line in another state: the forms for the extra fields of a line are opened on this
    // approved document, the other windows on the first.
    const INTRANSHDR approved = putDocument({.lines = {{"BOLT", "MAIN-A", 2}}, .state = DocumentState::Approved});
    // Without a where clause the values go to both documents, so this has to follow putDocument().
    // FOUND and BLUE are the values that longSetUp describes, FOUND with a very long text.
    company.run("update DBA.INTransHdr set String1='FOUND'; update DBA.INTransDtl set String1='BLUE';");
    // Turns a plain list function into one that is called with the Select request. The pointer is
    // captured by value, as the parameter does not outlive this call.
    const auto select = [](void (*list)()) { return [list] { call(Request::Select, list); }; };
    // An entry holds the name of the screenshot, the document, the work for the window thread and
    // the keys that lead to the extra fields. Empty keys mean that the window is drawn as it
    // opens.
    const std::vector<std::tuple<std::string, INTRANSHDR, std::function<void()>, std::string>> windows{
        {"locations", document,
         [] {
             // Set here and not before the table, because this runs after onThreadOf() has adopted
             // the loaded context.
             GLO.CALCULATENETSTOCK = 1;
             call(Request::Select, CHOOSESELECTLOCATION_DBADJ);
         },
         ""},
        {"locations-brief", document, select(SELECTLOCATION_DBADJ_NC), ""},
        {"items", document, select(TINITEM), ""},
        {"barcodes", document, select(SELECTITEM_BARCODE), ""},
        {"services", document, [] { call(Request::Select, [] { SELECTSERVICEITEM2(0); }); }, ""},
        {"project-items", document, [] { call(Request::Select, [] { SELECTZKPROJECTITEM_SHIP("PRJ", 0); }); }, ""},
        {"projects", document, select(SELECTZKPROJECTS_SHIP), ""},
        {"customers", document, select(SELECTBILLTOCUSTOMER), ""},
        {"rates", document, [] { call(Request::Select, [] { SELECTVIEWXRRATE(1); }); }, ""},
        {"values", document, select(TZKHEADER1), ""},
        {"header-extra", document, [] { call(Request::Change, [] { FADJUSTDB2(0); }); }, "{Alt+X}"},
        {"line-extra", approved, [] { call(Request::Change, [] { FINDBADJUSTDTL(0, 0, 0); }); }, "{Ctrl+Tab}"},
        {"edit-extra", approved, [] { call(Request::Change, [] { FIN_EDITEXTRAFIELDS("Inventory Adjustment IN"); }); },
         ""},
    };

    Typist user;
    std::optional<InIndonesian> indonesian;
    for (const std::string language : {"en", "id"}) {
        // Built once and kept through the whole second round, so the language cannot change
        // between two windows.
        if (language == "id") indonesian.emplace();
        for (const auto& [name, on, window, tab] : windows) {
            // Belongs to one pass of the loop, so a window is gone before the next entry opens its
            // own.
            const WindowThread thread([&, &on = on, &window = window] { onThreadOf(company, on, window); });
            user.settle();
            // The letter that opens the tab follows its translated caption: {Alt+X} in English
            // becomes {Alt+T} in Indonesian. {Ctrl+Tab} does not depend on a caption and is sent
            // unchanged.
            if (!tab.empty()) user.keys(language == "id" && tab == "{Alt+X}" ? "{Alt+T}" : tab);
            user.screenshot(name + "-" + language);
            // An expectation and not an assertion, so the remaining windows are still drawn after
            // a fault; name and language tell which one it was.
            EXPECT_THAT(user.layoutFaults(), testing::IsEmpty()) << name << " " << language;
        }
    }
}

}  // namespace
}  // namespace stock
