/*
 * Puts test stock and documents into the ledger and reads the resulting balances back. putDocument
 * builds and inserts the header, adds each line with its lots through putLine, then moves the
 * document on through putInState and reads it again. putStock is a putDocument call with opening
 * values filled in. Failures are recorded without stopping, so later steps still run after one.
 */
#include "tests/support/books.h"

#include "platform/routines/numbering.h"
#include "tests/support/company.h"

namespace stock {
namespace {

constexpr int usualContraAccount = 5100;

// On failure this marks the test as failed and hands back a default T, so the caller carries on
// with a zero or an empty record.
template <class T>
T expected(Result<T> result) {
    EXPECT_TRUE(succeeded(result));
    return result ? std::move(*result) : T{};
}

Decimal numberFrom(const Sql& query) { return expected(db().scalar<Decimal>(query)); }

/// Lets lines into a closed period, as if they had been entered before it was closed.
class Reopened {
public:
    // The old status is read before anything is written. A period at 0 is left alone, while one at
    // 2 goes to 0 and back to 2.
    explicit Reopened(int period)
        : period_(period),
          status_(expected(db().scalar<int>(sql("select PeriodStatus from DBA.ZKPeriod where PeriodID=?", period)))) {
        if (status_ != 0) setStatus(0);
    }
    ~Reopened() {
        if (status_ != 0) setStatus(status_);
    }

private:
    void setStatus(int status) const {
        EXPECT_TRUE(
            succeeded(db().execute(sql("update DBA.ZKPeriod set PeriodStatus=? where PeriodID=?", status, period_))));
    }

    int period_;
    int status_;
};

}  // namespace

INTRANSHDR putDocument(const TestDocument& wanted) {
    File<INTRANSHDR> document;
    document.record() = expected(headerFor(wanted.type, wanted.date, "CLERK"));
    // The header is filled first because the draw needs its PeriodID.
    document.TrNo =
        wanted.number.empty() ? expected(drawDocumentNumber(wanted.type, document.PeriodID)) : wanted.number;
    document.LocationID = wanted.from;
    document.LocationID2 = wanted.to;
    document.MANUALCALC_ = wanted.manual;
    if (!document.isTransfer()) {
        document.CounterCOAID = usualContraAccount;
        document.ContraListID = "DIFF";
    }
    // Runs after the defaults above, so it can replace any of them.
    if (wanted.with) wanted.with(document);
    EXPECT_TRUE(succeeded(document.insert()));
    for (const TestLine& line : wanted.lines) putLine(document, line);
    putInState(document, wanted.state);
    // putInState is given only the key of the document, so what it changed must be read back from
    // the database.
    EXPECT_TRUE(document.fetch());
    return document.record();
}

INTRANSDTL putLine(const INTRANSHDR& document, const TestLine& wanted) {
    // Lives to the end of the function, so the period stays open for the lots as well as the line.
    const Reopened period(document.PeriodID);
    File<INTRANSDTL> line;
    line.record() = expected(lineFor(document, wanted.item, wanted.location, wanted.qty, wanted.price));
    if (wanted.with) wanted.with(line);
    EXPECT_TRUE(succeeded(line.insert()));
    for (const TestLot& lot : wanted.lots) EXPECT_TRUE(succeeded(addLotTo(line, lot.id, lot.qty, lot.expired)));
    return line.record();
}

void putInState(const INTRANSHDR& document, DocumentState state) {
    EXPECT_TRUE(succeeded(advanceDocument(document.SiteID, document.Sys, state)));
}

void putStock(std::string_view item, std::string_view location, const Decimal& qty, const Decimal& value,
              std::vector<TestLot> lots) {
    // Without a quantity the price carries the whole value, which also avoids dividing by zero.
    // For 3 units worth 10 the division leaves a remainder, so GrossAmt is set to exactly 10
    // below.
    const auto price = qty.isZero() ? value : value / qty;
    putDocument({.manual = true,
                 .lines = {{std::string(item), std::string(location), qty, price, std::move(lots),
                            [&](INTRANSDTL& line) { line.GrossAmt = value; }}},
                 .number = "OPENING-" + std::to_string(expected(nextInSeries("Opening"))),
                 .date = expected(db().scalar<Date>(sql("select min(StartDate) from DBA.ZKPeriod"))),
                 .with = [](INTRANSHDR& document) { document.Mf = 1; }});
}

// Balances run on from period to period, so the latest row holds the total.
Decimal stockOf(std::string_view item, std::string_view location) {
    return numberFrom(
        sql("select first EndQty from DBA.vINItemBalance where ItemID=? and LocationID=? order by PeriodID desc", item,
            location));
}

Decimal stockValueOf(std::string_view item, std::string_view location) {
    return numberFrom(sql("select Value1 from DBA.INHolding where ItemID=? and LocationID=?", item, location));
}

Decimal lotStockOf(std::string_view item, std::string_view location, std::string_view lot) {
    return numberFrom(
        sql("select Qty from DBA.INLotBalance where ItemID=? and LocationID=? and LotID=?", item, location, lot));
}

}  // namespace stock
