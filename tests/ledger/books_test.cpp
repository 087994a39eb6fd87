// The checks that every other test trusts: each one names the fault that it is there for, in books that balance. Two
// are left out, because the database itself refuses their faults: a number used twice (a unique index) and a line,
// approver, cost centre, layer or lot detail without its document (foreign keys).
#include <gtest/gtest-spi.h>

#include "platform/database/setup.h"
#include "tests/ledger/ledger_test.h"
#include "tests/support/orders.h"

namespace stock {
namespace {

using testing::Contains;

/// A fault written into the books by hand, and the rule that must name it.
struct Fault {
    std::string_view rule;
    std::string_view statements;
};

constexpr Fault faults[] = {
    {"a balance is the sum of the lines up to its period",
     "update DBA.INItemBalance set EndQty = EndQty + 1.0 where ItemID = 'BOLT' and LocationID = 'MAIN-A';"},
    {"a line has a balance in its period and every later one", "delete from DBA.INItemBalance where ItemID = 'FIFO';"},
    {"stock is below zero only where that is allowed",
     "update DBA.INItemBalance set EndQty = -1.0 where ItemID = 'FIFO' and LocationID = 'MAIN-A';"},
    {"a holding is value in, less value out, plus variances",
     "update DBA.INHolding set Value1 = Value1 + 1.0 where ItemID = 'BOLT' and LocationID = 'MAIN-A';"},
    {"no stock has no value, and value has the sign of the stock",
     "update DBA.INHolding set Value2 = -1.0 where ItemID = 'BOLT' and LocationID = 'MAIN-A';"},
    {"layers add up to the stock on hand", "update DBA.INFIFOBalance set Qty = Qty + 1.0 where ItemID = 'FIFO';"},
    {"the layers of a line add up to it", "update DBA.INTransFIFODtl set QT = QT + 1.0 where ItemID = 'FIFO';"},
    {"a lot balance is the sum of its lot rows", "update DBA.INLotBalance set Qty = Qty + 1.0 where LotID = 'L1';"},
    {"the lots of a line add up to it", "update DBA.INTransLot set Qty = Qty + 1.0 where LotID = 'L1';"},
    {"a transfer line and its companion move the same",
     "update DBA.INTransDtl set COGS1 = COGS1 + 1.0 where TransCode = 22;"},
    {"a header's totals are those of its lines",
     "update DBA.INTransHdr set NetAmt = NetAmt + 1.0 where TrType = 'CR';"},
    {"a document's flags fit each other and its approvers",
     "update DBA.INTransHdr set Posted = 1 where TrType = 'LT';"},
    {"an approved adjustment's cost centres add up to its net amount",
     "update DBA.INTransHdr set CounterCOAID = 5200 where Approved = 1 and TrType = 'DB';"},
    {"a journal balances", "update DBA.GLTrDtl set Amount1 = Amount1 + 1.0 where COAID = 5100;"},
    {"a journal with a number belongs to a posted document", "update DBA.INTransHdr set Posted = 0 where Posted = 1;"},
    {"a journal's stock accounts move as its document moved the stock's value",
     "update DBA.GLTrDtl set Amount1 = Amount1 + Amount1, Amount2 = Amount2 + Amount2;"},
    {"no replenishment order or shipment is exceeded",
     "update DBA.PSTransDtl set QT = 1.0, Qty = 1.0 where ItemID = 'BOLT';"},
    {"no companion is orphaned", "delete from DBA.INTransDtl where TransCode = 21;"},
    {"no lot is orphaned", "update DBA.INTransLot set Mirrored = 1 where LotID = 'L1';"},
    {"no remark is orphaned",
     "insert into DBA.ZK_AdditionalRemarks (SiteID, Sys, App, Number, Remarks) values ('MAIN', 999999, 'IN', 1, 'x');"},
};

class BooksCheck : public DatabaseTest {
protected:
    /// What expectBooksBalance() says, without failing this test.
    static std::vector<std::string> told() {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            expectBooksBalance();
        }
        std::vector<std::string> messages;
        for (int each = 0; each < results.size(); ++each) messages.push_back(results.GetTestPartResult(each).message());
        return messages;
    }
};
ON_BOTH_ENGINES(BooksCheck);

TEST_P(BooksCheck, NamesEachFaultWrittenIntoBooksThatBalance) {
    putStock("BOLT", "MAIN-A", 20, 200);
    putStock("FIFO", "MAIN-A", 10, 100);
    putStock("LOT", "MAIN-LOT", 10, 100, {{"L1", 10}});
    putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 2}}, .state = DocumentState::Posted});
    putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-B", .lines = {{"BOLT", "", 3}}});
    putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 1, 10}}, .state = DocumentState::Approved});
    putShipment(putOrder({.lines = {{"BOLT", 5}}}), "MAIN-A", {{1, 4}});
    ASSERT_THAT(told(), IsEmpty());

    for (const auto& [rule, statements] : faults) {
        SCOPED_TRACE(rule);
        std::vector<std::string> messages;
        // A lambda takes a structured binding only through a name of its own, for clang before 16.
        const auto& script = statements;
        const Status undone = db().transaction([&]() -> Status {
            TRY(runScript(script));
            messages = told();
            return refused("Undone.");
        });
        EXPECT_EQ(errorOf(undone), "Undone.");
        EXPECT_THAT(messages, Contains(HasSubstr("It must hold that " + std::string(rule) + ", but")));
    }
    EXPECT_THAT(told(), IsEmpty());
}

}  // namespace
}  // namespace stock
