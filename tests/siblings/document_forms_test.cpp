/*
 * Drives windows the way a user would and then reads the database to see what they kept. A test
 * first puts documents, stock and setup rows in place, makes a line current on the clerk's thread,
 * and then opens a window that works on that line. The cases cover remarks, renumbering, extra
 * fields and pick lists.
 */
#include "platform/records/currencies.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "src/frame/outside_procedures.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

class OutsideWindows : public WindowTest {
protected:
    void workOn(const INTRANSHDR& document) {
        // The current records have to be set on the clerk's thread, because that is where the
        // windows opened next look for them.
        clerk.onThread([&] { takeFirstLineOf(document); });
    }
};
ON_BOTH_ENGINES(OutsideWindows);

TEST_P(OutsideWindows, RemarksAreNumberedUnderTheirDocumentOrLine) {
    workOn(putDocument({.lines = {{"BOLT", "MAIN-A", 1}}}));
    // Two remarks for the document and one for its line: the document's reach number 2, while the
    // line's goes to a table of its own. The apostrophe in the text must survive being saved.
    for (auto form : {FINADDREMARKS, FINADDREMARKS, FINADDREMARKSDTL})
        clerk.open(form, Request::Insert).type("?REMARKS", "It's wet").press("?OK");
    EXPECT_EQ(company.value<int>("select max(Number) from DBA.ZK_AdditionalRemarks where App='IN'"), 2);
    EXPECT_EQ(company.value<std::string>("select Remarks from DBA.ZK_AdditionalRemarksDetail where LineNo=1"),
              "It's wet");
}

TEST_P(OutsideWindows, ANewNumberMustBeFreeAndItsDocumentStillUnlocked) {
    putDocument({.type = "CR", .number = "TAKEN"});
    const auto debit = putDocument({.lines = {{"BOLT", "MAIN-A", 1}}, .number = "OLD"});
    workOn(debit);
    // The number is taken by a document of another type and in other letter case, and still counts
    // as taken.
    clerk.open(CHANGETRNO).type("?TRNO", "taken", Key::Enter);
    EXPECT_EQ(clerk.message(), "Transaction No already exists");
    // A leading colon marks the number of an unfinished document, so a user may not choose one.
    clerk.type("?TRNO", ":7", Key::Enter);
    EXPECT_EQ(clerk.message(), "A number cannot begin with a colon.");
    clerk.type("?TRNO", "NEW", Key::Enter).open(CHANGETRNO);

    // The state changes while the window is already open, so the check must be made again on
    // saving; a check on opening alone would let LATE through. The last message still says NEW,
    // which shows that nothing was written.
    putInState(debit, DocumentState::Approved);
    clerk.type("?TRNO", "LATE", Key::Enter);
    EXPECT_NE(clerk.message(), "");
    clerk.press("?CANCEL").yes().open(CHANGETRNO);
    EXPECT_EQ(clerk.message(), "Document NEW is approved.");
}

TEST_P(OutsideWindows, ExtraFieldsOfAnApprovedLineTakeOnlyTheirListsValues) {
    // Three extra fields are named, but DT3 belongs to Theirs, so a window opened for Ours must
    // lack one of them.
    company.run(
        "update DBA.ZKSetup set Dtl1Name='Colour', DtlLookup1=1, Dtl2Name='Weight', Dtl3Name='Of another kind';"
        "insert into DBA.ZKDetailTransaction (ID, Transcode) values ('DT1', 'Ours'), ('NDT', 'Ours'), ('DT3', 'Theirs');"
        "insert into DBA.ZKDetail1 (ID, Description, Blocked) values ('GREY', 'Grey', 1), ('RED', 'Red', 0);");
    workOn(putDocument({.lines = {{"BOLT", "MAIN-A", 1}}, .state = DocumentState::Posted}));
    clerk.open([] { FIN_EDITEXTRAFIELDS("Ours"); }, Request::Change);
    EXPECT_EQ(clerk.window().find("?INT2:STRING2"), nullptr);
    clerk.type("?INT2:STRING1", "GREY").type("?INT2:NUMERIC1", "2.5").press("?OK");
    // GREY is blocked, so OK leaves the window open and returns to the field. The lookup then
    // offers RED as its first row.
    EXPECT_EQ(clerk.focus(), "?INT2:STRING1");
    clerk.press("?INT2:STRING1:LOOKUP").key(Key::Enter).press("?OK");
    // Finding the line by its number above 2 also proves that the 2.5 was saved.
    EXPECT_EQ(company.value<std::string>("select String1 from DBA.INTransDtl where Numeric1>2"), "RED");
}

TEST_P(OutsideWindows, PickListsOfferWhatMayBeUsed) {
    putStock("LOT", "MAIN-LOT", 2, 20, {{"HERE", 2}});
    putStock("LOT", "MAIN-LOT2", 2, 20, {{"THERE", 2}});
    // Each list gets something it may offer and, for most, something blocked or closed that it
    // must leave out.
    company.run(
        "update DBA.INItem set Blocked=1 where ItemID not in ('BOLT', 'FIFO', 'SERVICE', 'LOT');"
        "update DBA.INItem set Barcode='9' where ItemID='BOLT';"
        "insert into DBA.ZKProjects (ProjectID, ProjectClosed) values ('OPEN', 0), ('SHUT', 1);"
        "insert into DBA.ARCustomer (CustID, BlockAR_) values ('GOOD', 0), ('BAD', 1);"
        "insert into DBA.ZKHeader3 (ID, Blocked) values ('NEW', 0), ('OLD', 1);"
        "insert into DBA.ZKXRPeriod (XRPeriod, XRType, Date1, Date2) values (2, 'TAX', current date, current date);");
    // The lot list takes its item and location from these current records, so both are found
    // first; THERE lies at another location and must not appear.
    const auto lotsHere = [] {
        INI26.find("LOT");
        INL.find("MAIN-LOT");
        TINLOT2();
    };
    const struct {
        std::function<void()> list;
        const char* column;
        Clerk::Texts rows;
    } cases[] = {
        {TINITEM, "Item ID", {"BOLT", "FIFO", "LOT", "SERVICE"}},
        {SELECTITEM_BARCODE, "Item ID", {"FIFO", "LOT", "SERVICE", "BOLT"}},
        {[] { SELECTSERVICEITEM2(0); }, "Item ID", {"SERVICE"}},
        {[] { SELECTZKPROJECTITEM_SHIP("OPEN", 0); }, "Item ID", {}},
        {SELECTZKPROJECTS_SHIP, "Project ID", {"OPEN"}},
        {SELECTBILLTOCUSTOMER, "Customer ID", {"GOOD"}},
        {TZKHEADER3, "ID", {"NEW"}},
        {[] { SELECTVIEWXRRATE(1); }, "Rate", {"10,000.0000"}},
        {lotsHere, "Lot ID", {"HERE"}},
    };
    for (const auto& [list, column, rows] : cases) {
        EXPECT_EQ(clerk.open(list, Request::Select).column(column), rows) << clerk.title();
        // Closes the list before the next one opens.
        clerk.key(Key::Esc);
    }

    // The list opens on the current item and not on its first row, BOLT. Moving down and leaving
    // with Esc must not change the current record.
    clerk.onThread([] { INI26.find("FIFO"); }).open(TINITEM, Request::Select);
    EXPECT_EQ(clerk.cell("Item ID"), "FIFO");
    clerk.key(Key::Down).key(Key::Esc).onThread([] { EXPECT_EQ(INI26.ItemID, "FIFO"); });
}

}  // namespace
}  // namespace stock
