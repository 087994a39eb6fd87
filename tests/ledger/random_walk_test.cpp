/*
 * Lets simulated users create, change, post, unpost, void and delete documents at random, and
 * checks that the books still agree. Each step either makes a document or picks a recent one and
 * changes its header or one of its lines. A refusal is an accepted outcome, and successes are
 * counted to show that the walk got somewhere. When a test ends, the open documents are posted and
 * the general ledger is compared with the stock value.
 */
#include <random>

#include "platform/routines/posting.h"
#include "tests/ledger/ledger_test.h"

namespace stock {
namespace {

/// One user who does something at random. Refusals are part of the walk; any other failure is a fault.
class Walker {
public:
    explicit Walker(unsigned seed) : random_(seed) {}

    void step() {
        // One transaction spans the whole step, because a step can insert a line and replace its
        // lots before the final store is refused.
        const Status outcome =
            db().transaction([&] { return documents_.empty() || chance(8) ? newDocument() : change(); });
        if (outcome) {
            ++done_;
        } else {
            EXPECT_EQ(outcome.error().kind, Error::Kind::Refused) << outcome.error().message;
        }
    }
    int done() const { return done_; }

private:
    // Answers 0 to limit - 1, so the limit must not be zero. The list of documents meets this
    // because the first step creates one.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool chance(int oneIn) { return below(oneIn) == 0; }
    const char* oneOf(std::initializer_list<const char*> names) { return names.begin()[below(names.size())]; }
    const char* location() { return oneOf({"MAIN-A", "MAIN-MINUS", "MAIN-LOT", "MAIN-LOT2"}); }
    // Runs from (0 - 3) / 4 = -0.75 to (39 - 3) / 4 = 9 in quarters, with zero among them.
    Decimal quantity() { return Decimal(below(40) - 3) / 4; }
    // Sevenths seldom come out even in decimals, which puts the rounding of values to work.
    Decimal price() { return Decimal(below(300000)) / 7; }

    Status newDocument() {
        TRY_VALUE(primed, headerFor(oneOf({"DB", "DB", "CR", "LT"}), Date::today() + below(2) * 28, "CLERK"));
        primed.MANUALCALC_ = !primed.isTransfer() && !chance(3);
        primed.CounterCOAID = 5100;
        File<INTRANSHDR> document;
        document.record() = primed;
        TRY(document.insert());
        documents_.push_back(document.record());
        return {};
    }

    Status change() {
        // Picks among the last eight at most: with 20 documents, index 19 down to 12. The list
        // keeps each record as it was when created and also keeps deleted ones, so the current
        // state is read again below.
        const INTRANSHDR& known =
            documents_[documents_.size() - 1 - below(std::min<std::size_t>(documents_.size(), 8))];
        File<INTRANSHDR> document;
        TRY_VALUE(exists, document.read(document.KEY1, {known.SiteID, known.Sys}));
        if (!exists) return refused("Deleted.");
        if (!chance(7)) return changeLines(document);
        switch (below(5)) {
            case 0: return document.remove();
            case 1: return advanceDocument(known.SiteID, known.Sys, DocumentState::Void);
            case 2: return advanceDocument(known.SiteID, known.Sys, DocumentState::Posted);
            case 3: return unpostDocument(known.SiteID, known.Sys, "CLERK");
            default: document.MANUALCALC_ = !document.isTransfer() && !document.MANUALCALC_; return document.store();
        }
    }

    Status changeLines(const INTRANSHDR& document) {
        File<INTRANSDTL> line;
        TRY_VALUE(exists, line.read(line.KEY1, {document.SiteID, document.Sys, 1 + below(5)}));
        if (!exists) {
            TRY_VALUE(wanted, lineFor(document, oneOf({"BOLT", "FIFO", "LIFO", "STD", "LOT"}), location(), 0, 0));
            line.record() = wanted;
            if (document.isTransfer()) line.LocationID2 = location();
            // The line is stored before it has a quantity, since its lots are added to an existing
            // line. The code after the branches then fills it in like any other.
            TRY(line.insert());
        } else if (chance(4)) {
            return line.remove();
        } else if (chance(3)) {
            (document.isTransfer() && chance(2) ? line.LocationID2 : line.LocationID) = location();
        }
        line.QT = line.Qty = quantity();
        // With quantity zero the amount stands alone; otherwise it takes the sign of the quantity.
        line.GrossAmt = line.Qty.isZero() ? price() : line.Qty * price();
        if (line.ItemID == "LOT") TRY(replaceLots(line));
        return line.store();
    }

    Status replaceLots(const INTRANSDTL& line) {
        File<INTRANSLOT> lot;
        for (int lineNo = line.LineNo + (line.TransCode == TransCode::TransferOut); lineNo >= line.LineNo; --lineNo) {
            TRY_VALUE(found, lot.read(lot.FK1, {line.SiteID, line.Sys, lineNo}));
            if (found) TRY(lot.remove());
        }
        return addLotTo(line, oneOf({"L1", "L2"}), line.Qty, {});
    }

    std::mt19937 random_;
    std::vector<INTRANSHDR> documents_;
    int done_ = 0;
};

class RandomWalk : public LedgerTest {
protected:
    /// Once all that counts is posted, the general ledger knows what the stock is worth.
    void TearDown() override {
        for (const auto& [site, sys] :
             pairs<std::string, int>(sql("select SiteID, Sys from DBA.INTransHdr where Posted=0 and Void_=0")))
            putInState({.SiteID = site, .Sys = sys}, DocumentState::Posted);
        EXPECT_EQ((pairs<Decimal, Decimal>(sql("select sum(Amount1), sum(Amount2) from DBA.GLTrDtl where COAID=1401"))),
                  (pairs<Decimal, Decimal>(sql("select sum(Value1), sum(Value2) from DBA.INHolding"))));
        LedgerTest::TearDown();
    }
};
ON_BOTH_ENGINES(RandomWalk);

TEST_P(RandomWalk, TheBooksBalanceAllTheWay) {
    constexpr int steps = 600;
    Walker walker(1);
    // Stops at the first failure. As the books are checked every 20 steps, an imbalance arose
    // within the last 20.
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        walker.step();
        if (step % 20 == 0) expectBooksBalance();
    }
    // More than 200 of the 600 steps must succeed, or a walk made up of refusals would pass.
    EXPECT_GT(walker.done(), steps / 3);
}

TEST_P(RandomWalk, AlsoForSeveralUsersAtOnce) {
    atOnce(4, [](int user) {
        // Each walker has its own seed and touches only documents it made, so the users meet in
        // the stock they share.
        Walker walker(10 + user);
        for (int step = 0; step < 100; ++step) walker.step();
    });
}

}  // namespace
}  // namespace stock
