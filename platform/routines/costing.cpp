/*
 * Books the cost of document lines into the stock they move, and takes it out again. A changed
 * line is rebooked by undoing the stored one and then booking the wanted one, and a transfer
 * passes the parcels that leave one place on to the other at the same value. A Movement handles
 * one step at one place: it changes the holding, writes cost and stock value into the line, and
 * adds to the place's quantity change and variances. Quantities and values are signed as inflows,
 * positive when the place gains.
 */
#include "platform/routines/costing.h"

#include "platform/routines/rows.h"

namespace stock {
namespace {

Decimal inflowOf(const INTRANSDTL& line) { return line.Qty * directionOf(line); }

/// The line's cost as the stock sees it: negative when it goes out.
Money valueInflowOf(const INTRANSDTL& line) {
    const Money cost{line.COGS1, line.COGS2};
    return directionOf(line) > 0 ? cost : -cost;
}

// Turns the signed inflow back into the line's own sign. A leaving line of 4 with a value inflow
// of -20 stores a cost of 20 and a unit cost of 5.
void setCost(INTRANSDTL& line, const Money& valueInflow) {
    const Parcel moved{line.Qty, directionOf(line) > 0 ? valueInflow : -valueInflow};
    const Money unit = moved.worth(1);
    line.COGS1 = moved.value.first;
    line.COGS2 = moved.value.second;
    line.COGSUnit = unit.first;
    line.COGSUnit2 = unit.second;
}

void setStockValue(INTRANSDTL& line, const Money& value) {
    line.StockValue1 = value.first;
    line.StockValue2 = value.second;
}

// A wanted line may still carry the figures of an earlier booking; they are cleared so that a line
// that is not booked keeps none of them.
void clearCost(INTRANSDTL& line) {
    setCost(line, {});
    setStockValue(line, {});
    line.IssuedBefore = line.HeldAfter = 0;
}

// The amount is in the first home currency, and the second is derived at the document's rate
// period.
Result<Money> inBothCurrencies(const INTRANSHDR& document, const Decimal4& amount) {
    if (amount.isZero()) return Money{};
    TRY_VALUE(second,
              db().scalar<Decimal>(sql("select DBA.curr_conv(?, home.CCY1, home.CCY2, ?) from DBA.ZKCompany home",
                                       document.XRPeriod, amount)));
    return Money{amount, second};
}

/// What is still on the road of the shipped line that a receipt line takes from. Several shipments share a location in
/// transit, and each must arrive at its own cost.
Result<Parcels> shippedParcelsFor(const INTRANSDTL& line, bool inLayers) {
    // A line number of 0 means that the line takes from no shipment, and the issue then has
    // nothing earmarked.
    if (line.ROTLineNo == 0) return Parcels();
    TRY_VALUE(
        shipped,
        selectRecord<INTRANSDTL>(sql(
            "(SiteID, Sys) in (select SiteID, Sys from DBA.INTransHdr where TrNo=?) and LineNo=? and ItemID=? and LocationID=?",
            line.ROTNo, line.ROTLineNo + 1, line.ItemID, line.LocationID)));
    if (!shipped) return Parcels();
    if (inLayers) return readParcels(*shipped);

    // Without layers the remainder is worked out: 10 shipped at 100, less 4 received at 40 by
    // other lines, leaves 6 at 60. The line itself is excluded, or its own stored receipt would
    // reduce what it may take, and void documents do not count.
    TRY_VALUE(received,
              (db().rows<Decimal, Decimal, Decimal>(sql(
                  "select d.Qty, d.COGS1, d.COGS2 from DBA.INTransDtl d cross join DBA.INTransHdr h "
                  "where d.ROTNo=? and d.ROTLineNo=? and d.ROTLineNo>0 and not (d.SiteID=? and d.Sys=? and d.LineNo=?) "
                  "and h.SiteID=d.SiteID and h.Sys=d.Sys and h.Void_=0",
                  line.ROTNo, line.ROTLineNo, line.SiteID, line.Sys, line.LineNo))));
    Parcel left{shipped->Qty, {shipped->COGS1, shipped->COGS2}};
    for (const auto& [qty, first, second] : received) left -= {qty, {first, second}};
    return left.qty > 0 ? Parcels{left} : Parcels();
}

/// One line's dealings with its place. What the holding gains or loses beyond the line's cost is a variance.
class Movement {
public:
    // The opening value is taken before anything changes, so a Movement serves a single operation;
    // a second one would count the first one's change again.
    Movement(StockBook& book, const INTRANSDTL& line)
        : document_(book.document()),
          place_(book.placeOf(line)),
          holding_(place_.holding),
          opening_(holding_.value()) {}

    /// Undoes a stored line. When `replaced`, a receipt at the same place follows, which takes over the answer.
    Result<Withdrawal> undo(const INTRANSDTL& line, bool replaced) {
        TRY_VALUE(withdrawal, reverse(line));
        // The part of the withdrawn receipt that had been drawn is issued again from what remains,
        // unless the receipt that follows takes it over through the returned Withdrawal.
        if (!replaced && withdrawal.drawn > 0) TRY(holding_.issue(withdrawal.drawn));
        close(line.LineNo, -inflowOf(line), -valueInflowOf(line));
        return replaced ? withdrawal : Withdrawal{};
    }

    Status adjust(INTRANSDTL& line, Withdrawal replaced) {
        TRY(followStandardCost());
        std::optional<Money> entered;
        if (document_.MANUALCALC_ == 1) {
            // The entered amount replaces the computed cost on the line. It is signed by direction
            // here, to be comparable with the value inflows.
            TRY_VALUE(value, inBothCurrencies(document_, line.GrossAmt * directionOf(line)));
            entered = value;
        }
        TRY_VALUE(value, inflowOf(line) > 0 ? adjustUp(line, entered, std::move(replaced)) : adjustDown(line, entered));
        finish(line, value);
        return {};
    }

    Result<Parcels> send(INTRANSDTL& line) {
        TRY(followStandardCost());
        // At a standard cost the shipment's own cost plays no part, so no parcels are looked up.
        TRY_VALUE(shipped, standardCost_.isZero() ? shippedParcelsFor(line, holding_.hasLayers()) : Parcels());
        TRY_VALUE(parcels, issue(line, shipped));
        finish(line, -totalOf(parcels).value);
        return std::move(parcels);
    }

    Status arrive(INTRANSDTL& line, Parcels parcels, Withdrawal replaced) {
        TRY(followStandardCost());
        // The total is taken first because the parcels are moved away in the next step.
        const Money value = totalOf(parcels).value;
        TRY(receive(line, std::move(parcels), std::move(replaced)));
        finish(line, value);
        return {};
    }

private:
    Result<Withdrawal> reverse(const INTRANSDTL& line) {
        const Decimal inflow = inflowOf(line);
        const Money stockValue{line.StockValue1, line.StockValue2};
        // A line without a quantity changed a value alone, so there are no parcels to return and
        // the value is simply taken back.
        if (inflow.isZero()) {
            TRY(holding_.revalue(-stockValue));
            return Withdrawal{};
        }
        Parcels parcels;
        if (holding_.hasLayers()) {
            TRY_VALUE(stored, readParcels(line));
            TRY(deleteParcels(line));
            parcels = std::move(stored);
        }
        // Without layers, or without stored parcels, the line is undone as one parcel. Its value
        // is turned positive for goods that had gone out.
        if (parcels.empty()) parcels = {{inflow.abs(), inflow > 0 ? stockValue : -stockValue}};
        if (inflow > 0) return holding_.withdraw(std::move(parcels), {line.IssuedBefore, line.HeldAfter});
        TRY(holding_.giveBack(parcels));
        return Withdrawal{};
    }

    /// Stock of a standard-cost item is brought to the standard of the document's day before anything moves.
    Status followStandardCost() {
        if (!place_.item.hasStandardCost()) return {};
        TRY_VALUE(standard,
                  db().scalar<Decimal>(sql("select DBA.GetStdCost(?, ?)", place_.item.ItemID, stockDateOf(document_))));
        standardCost_ = standard;
        if (standard.isZero()) return {};
        // With 10 held at a value of 48 and a standard of 5, the holding is raised by 2. The
        // opening value was taken earlier, so this change ends up in the variance.
        TRY_VALUE(change,
                  inBothCurrencies(document_, Decimal4(holding_.quantity() * standard) - holding_.value().first));
        return holding_.revalue(change);
    }

    /// At the standard cost or, where that is unknown, as the holding knows it.
    Result<Money> costOf(const Decimal& quantity) const {
        return standardCost_.isZero() ? holding_.costOf(quantity)
                                      : inBothCurrencies(document_, quantity * standardCost_);
    }

    Result<Money> adjustUp(INTRANSDTL& line, const std::optional<Money>& entered, Withdrawal replaced) {
        const Decimal quantity = inflowOf(line);
        // A standard cost overrules the entered value for the stock but not for the line. For 10
        // units at a standard of 5 entered as 60, the stock gains 50, the line costs 60 and -10
        // becomes a variance.
        TRY_VALUE(value, entered && standardCost_.isZero() ? *entered : costOf(quantity));
        TRY(receive(line, {{quantity, value}}, std::move(replaced)));
        return entered.value_or(value);
    }

    /// Also a line without a quantity, which moves a value alone.
    Result<Money> adjustDown(INTRANSDTL& line, const std::optional<Money>& entered) {
        const Money before = holding_.value();
        TRY_VALUE(parcels, issue(line));
        const Money atCost = -totalOf(parcels).value;
        if (!entered) return atCost;
        // Layers that are issued, and a standard, fix what the stock is worth; only an average can take the difference.
        if (standardCost_.isZero() && (!holding_.hasLayers() || line.Qty.isZero())) {
            // If 50 is issued at average cost but 60 was entered, the holding loses another 10 and
            // no variance arises from the difference.
            TRY(holding_.revalue(*entered - atCost));
            // issue() has stored the value at cost; the whole change is stored instead, so that
            // undoing the line returns exactly what was taken.
            setStockValue(line, holding_.value() - before);
        }
        return *entered;
    }

    Result<Parcels> issue(INTRANSDTL& line, const Parcels& earmarked = {}) {
        const Decimal quantity = -inflowOf(line);
        // When more goes out than is held, the holding is told the standard cost beforehand, so
        // that it has a cost for the quantity.
        if (!standardCost_.isZero() && quantity > holding_.quantity()) {
            TRY_VALUE(cost, costOf(quantity));
            holding_.assumeCost({quantity, cost});
        }
        TRY_VALUE(parcels, holding_.issue(quantity, earmarked));
        setStockValue(line, -totalOf(parcels).value);
        if (holding_.hasLayers()) TRY(writeParcels(line, parcels));
        return std::move(parcels);
    }

    Status receive(INTRANSDTL& line, Parcels parcels, Withdrawal replaced) {
        TRY_VALUE(mark, holding_.receive(parcels, std::move(replaced)));
        // Both marks are stored with the line because reverse() hands them back to the holding
        // when this receipt is withdrawn.
        line.IssuedBefore = mark.issued;
        line.HeldAfter = mark.held;
        setStockValue(line, totalOf(parcels).value);
        return holding_.hasLayers() ? writeParcels(line, parcels) : Status();
    }

    void finish(INTRANSDTL& line, const Money& valueInflow) {
        setCost(line, valueInflow);
        close(line.LineNo, inflowOf(line), valueInflow);
    }

    void close(int lineNo, const Decimal& inflow, const Money& valueInflow) {
        place_.quantityChange += inflow;
        // The variance is what the holding's change does not share with the line: a holding that
        // goes from 100 to 148 on an inflow of 50 adds -2. Sums are kept per line number, so
        // undoing and booking the same line add up to the net effect.
        place_.variances[lineNo] += holding_.value() - opening_ - valueInflow;
    }

    const INTRANSHDR& document_;
    Place& place_;
    Holding& holding_;
    const Money opening_;
    Decimal standardCost_;
};

/// Undoes a stored line; `successor` is what will be booked in its stead, if anything.
Result<Withdrawal> undo(StockBook& book, const INTRANSDTL& stored, const INTRANSDTL* successor) {
    if (!isPlaced(stored)) return Withdrawal{};
    // The withdrawal can be handed over only to a line that brings goods into the very same place.
    // In all other cases the undo settles it at once.
    const bool replaced = successor && isPlaced(*successor) && inflowOf(*successor) > 0 &&
                          &book.placeOf(*successor) == &book.placeOf(stored);
    return Movement(book, stored).undo(stored, replaced);
}

Status rebookAdjustment(StockBook& book, const INTRANSDTL& stored, INTRANSDTL& wanted) {
    TRY_VALUE(replaced, undo(book, stored, &wanted));
    clearCost(wanted);
    return isPlaced(wanted) ? Movement(book, wanted).adjust(wanted, std::move(replaced)) : Status();
}

// Both entries need their companion. The arriving side is undone first, the reverse of the order
// in which the two are booked.
Status rebookTransfer(StockBook& book, const LineEntry& stored, INTRANSDTL& leaving, INTRANSDTL& arriving) {
    TRY_VALUE(replaced, undo(book, *stored.companion, &arriving));
    TRY(undo(book, stored.line, nullptr));
    clearCost(leaving);
    clearCost(arriving);
    // Without a quantity nothing is booked, and the transfer stays undone with its costs cleared.
    if (leaving.Qty.isZero()) return {};
    TRY_VALUE(parcels, Movement(book, leaving).send(leaving));
    return Movement(book, arriving).arrive(arriving, std::move(parcels), std::move(replaced));
}

}  // namespace

Status rebook(StockBook& book, const LineEntry& stored, LineEntry& wanted) {
    if (wanted.companion) return rebookTransfer(book, stored, wanted.line, *wanted.companion);
    return rebookAdjustment(book, stored.line, wanted.line);
}

// Removes a stored line with nothing in its stead, so any drawn part of its receipts is issued
// from the remaining stock. The companion goes first, as in rebookTransfer.
Status unbook(StockBook& book, const LineEntry& stored) {
    if (stored.companion) TRY(undo(book, *stored.companion, nullptr));
    TRY(undo(book, stored.line, nullptr));
    return {};
}

}  // namespace stock
