/*
 * Tracks quantity, value and last known cost of one item at one location while entries are booked
 * against it. lock reads the row, creating it if needed; issue, giveBack, receive, withdraw and
 * revalue then work on the members in memory, and store writes them to INHolding, so they are lost
 * without it. An item with layers takes its costs from them through layers_, and another item from
 * the average of what is held. Quantity may fall below zero, and later arrivals fill that
 * shortfall first.
 */
#include "platform/routines/holding.h"

#include <algorithm>

#include "platform/routines/rows.h"

namespace stock {
namespace {

Decimal least(const Decimal& a, const Decimal& b) { return std::min(a, b); }
Decimal atLeastZero(const Decimal& number) { return std::max(number, Decimal()); }
Money atLeastZero(const Money& value) { return {atLeastZero(value.first), atLeastZero(value.second)}; }

std::optional<Layers> layersOf(const INITEM& item, const std::string& location) {
    if (!item.hasLayers()) return std::nullopt;
    return Layers(item.ItemID, location, sameText(item.ValueMtd, "LIFO"));
}

}  // namespace

Database::Query Holding::lockQuery(const std::string& item, const std::string& location) {
    static constexpr Type columns[] = {Type::Decimal, Type::Decimal, Type::Decimal, Type::Decimal, Type::Decimal,
                                       Type::Decimal, Type::Decimal, Type::Integer, Type::Integer};
    // One statement creates a missing row or locks an existing one. The update sets FirstPeriod to
    // itself because "do nothing" would neither lock the row nor return it.
    return {sql("insert into DBA.INHolding (ItemID, LocationID) values (?, ?) "
                "on conflict (ItemID, LocationID) do update set FirstPeriod=INHolding.FirstPeriod "
                "returning Qty, Value1, Value2, LastQty, LastValue1, LastValue2, Issued, LastLayer, FirstPeriod",
                item, location),
            columns};
}

// The positions follow the returning list of lockQuery; the two must change together.
Holding Holding::locked(const INITEM& item, const std::string& location, const ResultRow& row, Date date, int period) {
    INHOLDING stored{item.ItemID, location};
    stored.Qty = row.at(0).as<Decimal>();
    stored.Value1 = row.at(1).as<Decimal>();
    stored.Value2 = row.at(2).as<Decimal>();
    stored.LastQty = row.at(3).as<Decimal>();
    stored.LastValue1 = row.at(4).as<Decimal>();
    stored.LastValue2 = row.at(5).as<Decimal>();
    stored.Issued = row.at(6).as<Decimal>();
    stored.LastLayer = row.at(7).as<int>();
    stored.FirstPeriod = row.at(8).as<int>();
    return Holding(item, std::move(stored), date, period);
}

Result<Holding> Holding::lock(const INITEM& item, const std::string& location, Date date, int period) {
    const Database::Query query = lockQuery(item.ItemID, location);
    TRY_VALUE(rows, db().query(query.statement, query.columns));
    return locked(item, location, rows.at(0), date, period);
}

std::optional<Database::Query> Holding::firstIssueRead(const INITEM& item, const std::string& location) {
    const std::optional<Layers> layers = layersOf(item, location);
    if (!layers) return std::nullopt;
    return layers->firstDrawRead();
}

Holding::Holding(const INITEM& item, INHOLDING stored, Date date, int period)
    : stored_(std::move(stored)),
      held_{stored_.Qty, {stored_.Value1, stored_.Value2}},
      lastCost_{stored_.LastQty, {stored_.LastValue1, stored_.LastValue2}},
      issued_(stored_.Issued),
      lastLayer_(stored_.LastLayer),
      date_(date),
      period_(period) {
    layers_ = layersOf(item, stored_.LocationID);
}

Result<Money> Holding::costOf(const Decimal& quantity) const {
    // The average of the stock comes first: with 10 held worth 50, 3 cost 15. At or below zero the
    // last known cost is used.
    if (held_.qty > 0) return held_.worth(quantity);
    if (lastCost_.qty > 0) return lastCost_.worth(quantity);
    // The location never had the item; its cost elsewhere is a better guess than nothing.
    TRY_VALUE(sums, (db().rows<Decimal, Decimal, Decimal>(
                        sql("select sum(LastQty), sum(LastValue1), sum(LastValue2) from DBA.INHolding where ItemID=?",
                            stored_.ItemID))));
    const auto& [qty, first, second] = sums.at(0);
    return Parcel{qty, {first, second}}.worth(quantity);
}

Result<Parcels> Holding::issue(const Decimal& quantity, const Parcels& earmarked) {
    Parcels parcels;
    if (layers_) {
        // Layers give no more than is on hand. With 5 there and 8 issued, they give 5, and the
        // other 3 become a parcel without a layer that takes held_ to -3.
        TRY_VALUE(drawn, drawLayers(least(quantity, onHand()), earmarked));
        parcels = std::move(drawn);
        held_ -= totalOf(parcels);
        if (!parcels.empty()) lastCost_ = parcels.back();
    }
    if (const Decimal rest = quantity - totalOf(parcels).qty; rest > 0) {
        TRY_VALUE(cost, costOf(rest));
        // An average item gives earmarked goods their own cost, within what the stock is worth.
        // With 10 held worth 50, 4 earmarked at 7 each go for 28 and leave 6 worth 22; at 15 each
        // the cost stops at 50. An issue of the whole stock keeps the average, so all its value
        // leaves with it.
        if (!layers_ && !earmarked.empty() && rest < held_.qty) {
            const Money own = totalOf(earmarked).worth(rest);
            cost = atLeastZero({least(own.first, held_.value.first), least(own.second, held_.value.second)});
        }
        // Kept before held_ shrinks, so that a stock emptied by this issue still has a cost for
        // the next one.
        if (held_.qty > 0) lastCost_ = held_;
        parcels.push_back({rest, cost});
        held_ -= parcels.back();
    }
    issued_ += quantity;
    settle();
    return parcels;
}

Status Holding::giveBack(const Parcels& parcels) {
    // Last to first: a shortfall is made good before the layers are filled again.
    for (auto returned = parcels.rbegin(); returned != parcels.rend(); ++returned) {
        Parcel parcel = *returned;
        // issued_ falls by the whole parcel, so this comes before coverShortfall cuts the parcel
        // down.
        issued_ -= parcel.qty;
        coverShortfall(parcel);
        if (parcel.qty.isZero()) continue;
        held_ += parcel;
        if (!layers_) continue;
        giveLayer(parcel);
        TRY(layers_->add(parcel, date_));
    }
    settle();
    return {};
}

Result<ReceiptMark> Holding::receive(Parcels& parcels, Withdrawal replaced) {
    Decimal gone;
    for (std::size_t index = 0; index < parcels.size(); ++index) {
        Parcel& parcel = parcels[index];
        // A corrected receipt takes over the layer numbers of the one it replaces.
        parcel = {parcel.qty, atLeastZero(parcel.value),
                  index < replaced.layers.size() ? replaced.layers[index].layer : 0, period_};
        if (layers_) giveLayer(parcel);

        Parcel arriving = parcel;
        // What was already issued from the replaced receipt does not arrive again: with 4 drawn, a
        // new receipt of 10 adds 6.
        const Decimal drawn = arriving.splitOff(least(replaced.drawn, arriving.qty)).qty;
        replaced.drawn -= drawn;
        gone += drawn + coverShortfall(arriving);
        held_ += arriving;
        if (layers_) TRY(layers_->add(arriving, date_));
        lastCost_ = parcel;
    }
    // A new receipt smaller than what was drawn leaves a rest, which is issued from the other
    // stock: 4 drawn against 3 received issues 1.
    if (replaced.drawn > 0) TRY(issue(replaced.drawn));
    settle();
    return markOf(totalOf(parcels).qty, gone);
}

Result<Withdrawal> Holding::withdraw(Parcels parcels, const ReceiptMark& mark) {
    const Parcel received = totalOf(parcels);
    Parcel left;
    if (layers_) {
        for (const Parcel& parcel : parcels) {
            TRY_VALUE(taken, layers_->withdraw(parcel));
            left += taken;
        }
    } else {
        // An average keeps no trace of its receipts: the issues since this one took their share of it.
        const Decimal stock = std::max(mark.held, received.qty);
        // With a mark of 10 held and 20 issued, and 25 issued by now, 5 of the 10 are left. A
        // receipt of 4 then has 4 * 5 / 10 = 2 left and 2 drawn.
        const Decimal unissued = atLeastZero(stock - atLeastZero(issued_ - mark.issued));
        left.qty = least(received.qty * unissued / stock, onHand());
        left.value = received.worth(left.qty);
    }
    held_ -= left;
    settle();
    return Withdrawal{received.qty - left.qty, std::move(parcels)};
}

Status Holding::revalue(const Money& change) {
    if (change.isZero()) return {};
    const Parcel before = held_;
    held_.value += change;
    settle();
    return layers_ ? layers_->revalue(before, held_.value) : Status();
}

Status Holding::store() {
    // A first booking, or one in an earlier period than before, needs balance rows from that
    // period on. If FirstPeriod is 5 and period_ is 3, rows for 3 and 4 are added and existing
    // ones are skipped.
    const bool opensPeriods = stored_.FirstPeriod == 0 || period_ < stored_.FirstPeriod;
    if (opensPeriods) {
        TRY(db().execute(sql("insert into DBA.INItemBalance (ItemID, LocationID, PeriodID) "
                             "select h.ItemID, h.LocationID, p.PeriodID from DBA.INHolding h, DBA.ZKPeriod p "
                             "where h.ItemID=? and h.LocationID=? and p.PeriodID>=? on conflict do nothing",
                             stored_.ItemID, stored_.LocationID, period_)));
    }
    const Parcel& last = held_.qty > 0 ? held_ : lastCost_;
    return updateRecord(stored_, {stored_.ItemID, stored_.LocationID, held_.qty, held_.value.first, held_.value.second,
                                  last.qty, last.value.first, last.value.second, issued_, lastLayer_,
                                  opensPeriods ? period_ : stored_.FirstPeriod});
}

Result<Parcels> Holding::drawLayers(const Decimal& quantity, const Parcels& earmarked) const {
    Parcels parcels;
    for (const Parcel& own : earmarked) {
        TRY_VALUE(taken, layers_->withdraw({quantity - totalOf(parcels).qty, {}, own.layer}));
        if (taken.qty > 0) parcels.push_back(taken);
    }
    TRY_VALUE(others, layers_->draw(quantity - totalOf(parcels).qty));
    parcels.insert(parcels.end(), others.begin(), others.end());
    return parcels;
}

/// A receipt of which a part is already gone stands as if it had joined a stock that lost the same share.
ReceiptMark Holding::markOf(const Decimal& received, const Decimal& gone) const {
    if (gone >= received) return {issued_ - gone, received};
    // With 10 received, 4 gone and 12 on hand, stock is 12 * 10 / 6 = 20 and the mark lies 8
    // issues back. withdraw then finds 10 * 12 / 20 = 6 left. The early return above keeps the
    // divisor from being zero.
    const Decimal4 stock = onHand() * received / (received - gone);
    return {issued_ - (stock - onHand()), stock};
}

Decimal Holding::onHand() const { return atLeastZero(held_.qty); }

/// Uses the parcel up against stock below zero, which goes at the cost at which it was issued.
Decimal Holding::coverShortfall(Parcel& parcel) {
    // With held_ at -3 and 5 arriving, 3 are covered, held_ ends at 0 and 2 remain in the parcel.
    const Decimal covered = least(parcel.qty, atLeastZero(-held_.qty));
    held_.splitOff(-covered);
    parcel.splitOff(covered);
    return covered;
}

void Holding::giveLayer(Parcel& parcel) {
    if (parcel.layer != 0) return;
    parcel.layer = ++lastLayer_;
    parcel.layerPeriod = period_;
}

void Holding::settle() {
    // Value follows the sign of the quantity: no quantity has no value, a positive stock no
    // negative value, and a shortfall no positive one.
    if (held_.qty.isZero()) held_.value = {};
    held_.value = held_.qty > 0 ? atLeastZero(held_.value) : -atLeastZero(-held_.value);
}

}  // namespace stock
