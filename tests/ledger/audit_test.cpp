/*
 * Proves that the audit of the books notices small damage wherever it is done. One set of books is
 * built, then each statement damages it inside a transaction that is undone, and the failures
 * reported meanwhile are collected as text to be searched for the expected finding.
 */
#include <gtest/gtest-spi.h>

#include "tests/ledger/ledger_test.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

class Audit : public LedgerTest {
protected:
    /// What expectBooksBalance() says while the books are damaged by the statement.
    static std::string findingsAfter(const char* damage) {
        testing::TestPartResultArray failures;
        const Status undone = db().transaction([&]() -> Status {
            // A statement that fails leaves here, and its error becomes the start of the findings
            // instead of "Undone.", so the failed expectation shows why.
            TRY(db().execute(Sql::trusted(damage)));
            // Catches the failures of expectBooksBalance(), which would otherwise fail the test
            // itself. It must be gone before the caller's own expectations run.
            const testing::ScopedFakeTestPartResultReporter reporter(&failures);
            expectBooksBalance();
            // Refusing rolls the damage back, so the next statement meets the same undamaged
            // books.
            return refused("Undone.");
        });
        std::string findings = errorOf(undone);
        for (int index = 0; index < failures.size(); ++index) findings += failures.GetTestPartResult(index).message();
        return findings;
    }
};
ON_BOTH_ENGINES(Audit);

TEST_P(Audit, NoticesDamageToAnyPartOfTheBooks) {
    putDocument({.manual = true,
                 .lines = {{"FIFO", "MAIN-A", 5, 10}, {"LOT", "MAIN-LOT", 2, 10, {{"L1", 2}}}},
                 .state = DocumentState::Posted});
    putShipment(putOrder({.lines = {{"FIFO", 3}}}), "MAIN-A", {{1, 3}});
    // The statements depend on the documents above: an ordered quantity of 2, for instance, is
    // exceeded because 3 were shipped. Several change a value by just 0.0001, to show that even so
    // small a difference is noticed.
    const std::pair<const char*, const char*> damages[] = {
        {"update DBA.INItemBalance set EndQty=EndQty+0.0001 where PeriodID=3", "a balance is the sum"},
        {"delete from DBA.INItemBalance where PeriodID=3", "every later one"},
        {"update DBA.INLotBalance set Qty=-1.0", "below zero"},
        {"update DBA.INHolding set Value2=Value2+0.0001 where ItemID='LOT'", "plus variances"},
        {"update DBA.INHolding set Qty=0", "no stock has no value"},
        {"update DBA.INFIFOBalance set Value1=Value1+0.0001", "layers add up"},
        {"delete from DBA.INTransFIFODtl", "the layers of a line"},
        {"delete from DBA.INLotBalance", "a lot balance"},
        {"update DBA.INTransLot set Qty=1.0", "the lots of a line"},
        {"update DBA.INTransDtl set QT=1.0 where TransCode=22", "its companion"},
        {"update DBA.INTransHdr set NetAmt=NetAmt+0.0001", "totals"},
        {"update DBA.INTransHdrApproval set Approved=0", "flags"},
        {"update DBA.INTransHdr set CounterCOAID=5200 where TransCode=5", "cost centres add up"},
        {"delete from DBA.GLTrDtl where COAID=5100", "a journal balances"},
        {"update DBA.INTransHdr set Posted=0", "belongs to a posted document"},
        {"update DBA.GLTrDtl set Amount1=-Amount1", "stock accounts"},
        {"update DBA.PSTransDtl set Qty=2.0", "is exceeded"},
        {"delete from DBA.INTransDtl where TransCode=21", "no companion is orphaned"},
    };
    for (const auto& [damage, finding] : damages) EXPECT_THAT(findingsAfter(damage), HasSubstr(finding)) << damage;
}

}  // namespace
}  // namespace stock
