// What the user who enters a document is told when another user deletes it in the meantime.
#include <gtest/gtest.h>

#include "platform/host/globals.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/location/header_form.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"

namespace stock {
namespace {

// The text of the box expected once the document's own window finds it gone. The line form words
// it differently.
constexpr const char* deleted = "This document has been deleted by another user.";

/// What the clerk does next with the document that another user deleted.
enum class Then { InsertsALine, SavesTheOpenLine, ChangesALine, PressesOk, Cancels };

// Each test runs once for each engine.
class EnteredWhileDeleted : public WindowTest {
protected:
    // Checked after each test, so a deletion that left stock and books apart fails even where the
    // test itself does not look.
    void TearDown() override { expectBooksBalance(); }

    // Enters a BOLT line through the line form and saves it; the document's form must be in front.
    void addLine(std::string_view quantity) {
        clerk.press("?INSERT").type("?INT2:ITEMID", "BOLT").type("?INT2:QT", quantity).press("?OK");
    }

    /// Another user, who finds the document in the list with its temporary number.
    void deleteFromTheList(const std::string& number) {
        // A second clerk with a login of its own, so the first one's windows stay open and learn
        // nothing of the deletion.
        Clerk other(company, "APPROVER1");
        other.open(TLOCTRANSFER).highlight(number).key(Key::Delete).yes().key(Key::Esc);
    }

    // Enters a transfer of one BOLT that nobody disturbs, and returns the highest number among the
    // LT documents.
    std::string enterAndSave() {
        clerk.onThread([] { GLO.INTRTYPE = "LT"; }).open([] { FLOCTRANSFER(0); }, Request::Insert);
        clerk.type("?INT4:LOCATIONID", "MAIN-A").type("?INT4:LOCATIONID2", "MAIN-B");
        addLine("1");
        clerk.press("?OK");
        return company.value<std::string>("select max(TrNo) from DBA.INTransHdr where TrType='LT'");
    }
};
ON_BOTH_ENGINES(EnteredWhileDeleted);

TEST_P(EnteredWhileDeleted, TheClerkIsToldOnceAndNothingIsLeft) {
    putStock("BOLT", "MAIN-A", 100, 1000);
    const std::pair<const char*, Then> cases[] = {{"inserts a line", Then::InsertsALine},
                                                  {"saves the open line", Then::SavesTheOpenLine},
                                                  {"changes a line", Then::ChangesALine},
                                                  {"presses OK", Then::PressesOk},
                                                  {"cancels", Then::Cancels}};
    for (const auto& [name, then] : cases) {
        SCOPED_TRACE(std::string("the clerk then ") + name);
        // The type is set on the clerk's thread, before the form opens there.
        clerk.onThread([] { GLO.INTRTYPE = "LT"; }).open([] { FLOCTRANSFER(0); }, Request::Insert);
        clerk.type("?INT4:LOCATIONID", "MAIN-A").type("?INT4:LOCATIONID2", "MAIN-B");
        addLine("2");
        std::string number;
        int sys = 0;
        // INT4 is read on the clerk's thread, where the form fills it. Both values are kept now,
        // because the row is gone after the deletion.
        clerk.onThread([&] { number = INT4.TrNo, sys = INT4.Sys; });
        const auto headers = [&] {
            return company.value<int>(sql("select count(*) from DBA.INTransHdr where Sys=?", sys));
        };
        const auto lines = [&] {
            return company.value<int>(sql("select count(*) from DBA.INTransDtl where Sys=?", sys));
        };
        ASSERT_TRUE(number.starts_with(":")) << number;
        // The saved line has already taken its 2 from the 100, before OK on the document. The
        // deletion therefore has stock to give back.
        ASSERT_EQ(stockOf("BOLT", "MAIN-A"), 98);

        // This line has to be open before the deletion; the other cases act only after it.
        if (then == Then::SavesTheOpenLine) clerk.press("?INSERT").type("?INT2:ITEMID", "BOLT").type("?INT2:QT", "3");
        deleteFromTheList(number);
        ASSERT_EQ(headers(), 0);

        switch (then) {
            case Then::InsertsALine: clerk.press("?INSERT"); break;
            case Then::SavesTheOpenLine:
                // The line form tells why the line cannot be saved, and the clerk leaves it.
                EXPECT_EQ(clerk.press("?OK").message(), "The document no longer exists.");
                // Leaving the line form brings the clerk back to the document, whose own box is
                // checked below.
                clerk.press("?CANCEL").yes();
                break;
            case Then::ChangesALine: clerk.highlight("BOLT").press("?CHANGE"); break;
            case Then::PressesOk: clerk.press("?OK"); break;
            case Then::Cancels: clerk.press("?CANCEL").yes(); break;
        }
        // Who cancels wanted the document gone anyway, so no box is expected.
        if (then != Then::Cancels) {
            const Message box = clerk.box();
            EXPECT_EQ(box.text, deleted);
            EXPECT_EQ(box.title, "Warning");
        }
        // The document's window must have closed by itself; the loop at the end only keeps a
        // failed case from spoiling the next.
        EXPECT_EQ(clerk.depth(), 0) << clerk.title();
        EXPECT_EQ(headers(), 0);
        EXPECT_EQ(lines(), 0);
        // The 2 are back at MAIN-A, and the line that was still open took nothing.
        EXPECT_EQ(stockOf("BOLT", "MAIN-A"), 100);
        EXPECT_EQ(stockOf("BOLT", "MAIN-B"), 0);
        while (clerk.depth() > 0) clerk.key(Key::Esc);
    }
    // No number was drawn for a document that was gone.
    EXPECT_TRUE(enterAndSave().ends_with("-00001"));
    // The five cases left nothing at MAIN-B, so this 1 comes from the last document alone.
    EXPECT_EQ(stockOf("BOLT", "MAIN-B"), 1);
}

}  // namespace
}  // namespace stock
