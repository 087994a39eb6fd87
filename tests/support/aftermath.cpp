/*
 * Reads back what a run left in the database and gets the clerk out of whatever windows are still
 * open. A query that fails is recorded as a test failure and then answered with an empty list or
 * false, so the calling test can go on.
 */
#include "tests/support/aftermath.h"

namespace stock {

// Lines, lots and approvals are counted in separate subqueries because joining them would multiply
// the rows: 2 lines and 3 lots would count as 6. A document without any still gives a row with
// zeros.
std::vector<KeptDocument> committedDocuments() {
    const auto rows = db().rows<std::string, int, int, int, int, int>(
        sql("select h.TrNo, h.Posted, h.Void_, "
            "(select count(*) from DBA.INTransDtl d where d.SiteID=h.SiteID and d.Sys=h.Sys), "
            "(select count(*) from DBA.INTransLot l where l.SiteID=h.SiteID and l.Sys=h.Sys), "
            "(select count(*) from DBA.INTransHdrApproval a where a.SiteID=h.SiteID and a.Sys=h.Sys and "
            "a.Approved=1) from DBA.INTransHdr h order by h.SiteID, h.Sys"));
    EXPECT_TRUE(succeeded(rows));
    return rows ? *rows : std::vector<KeptDocument>{};
}

std::vector<std::string> unfinishedDocuments() {
    const auto rows = db().rows<std::string>(sql("select TrNo from DBA.INTransHdr where TrNo like ':%' order by Sys"));
    EXPECT_TRUE(succeeded(rows));
    std::vector<std::string> numbers;
    if (rows)
        for (const auto& [number] : *rows) numbers.push_back(number);
    return numbers;
}

namespace {

bool exists(const Sql& query) {
    const auto found = db().exists(query);
    EXPECT_TRUE(succeeded(found));
    return found && *found;
}

}  // namespace

// False also covers a number that does not exist, so it does not prove that an unposted document
// is there.
bool isPosted(const std::string& number) {
    return exists(sql("select 1 from DBA.INTransHdr where TrNo=? and Posted=1", number));
}

bool hasJournal(const std::string& number) {
    return exists(sql("select 1 from DBA.GLTrHdr where SourceTrNo=?", number));
}

void leaveEveryWindow(Clerk& clerk) {
    // The limit keeps a window that refuses to close from hanging the test.
    for (int tries = 0; tries < 40 && (clerk.depth() > 0 || clerk.boxIsUp()); ++tries) {
        if (clerk.questionIsUp())
            clerk.yes();
        else if (clerk.boxIsUp())
            clerk.message();
        else
            clerk.key(Key::Esc);
    }
    // An assertion here ends this function and not the test that called it.
    ASSERT_EQ(clerk.depth(), 0) << "The windows cannot be left: " << clerk.title();
}

void deleteInBrowse(Clerk& clerk, void (*browse)(), const std::string& number) {
    SCOPED_TRACE("deleting " + number);
    clerk.open(browse).highlight(number).press("?DELETE");
    // Depth 1 is the browse itself, so the loop confirms until any window above it is gone. A box
    // that asks nothing means the deletion was refused, and is reported with its text.
    for (int tries = 0; tries < 10 && (clerk.depth() > 1 || clerk.boxIsUp()); ++tries) {
        if (clerk.questionIsUp())
            clerk.yes();
        else if (clerk.boxIsUp())
            ADD_FAILURE() << clerk.message();
        else
            clerk.press("?OK");
    }
    EXPECT_EQ(clerk.depth(), 1) << clerk.title();
    leaveEveryWindow(clerk);
}

}  // namespace stock
