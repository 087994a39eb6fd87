/*
 * Keeps the cost layers of an item at a location in INFIFOBalance, and the record of what each
 * document line drew or brought in. Layers are read as parcels, split or revalued in memory, and
 * stored back by their FIFO_ID. The class takes no lock itself: its callers must hold the lock on
 * the holding, or two transactions could draw the same stock. The free functions handle the
 * parcels of a line; apart from redateLayers(), they leave the layers themselves alone.
 */
#include "platform/routines/layers.h"

#include <algorithm>

#include "platform/records/stock.h"
#include "platform/routines/rows.h"
#include "platform/routines/stored_document.h"

namespace stock {
namespace {

/// Most issues need a layer or two, however many there are.
constexpr int layersPerRead = 4;

// Weights that add up to zero give a share of zero instead of a division by zero.
Decimal shareOf(const Decimal& total, const Decimal& weight, const Decimal& allWeights) {
    return allWeights.isZero() ? Decimal() : total * weight / allWeights;
}

}  // namespace

Layers::Layers(std::string item, std::string location, bool newestFirst)
    : item_(std::move(item)), location_(std::move(location)), newestFirst_(newestFirst) {}

// Adding to an existing layer raises its quantity and value but keeps its date and period, so
// stock that is given back returns to its old place in the drawing order.
Status Layers::add(const Parcel& parcel, Date date) const {
    return db().changeLater(
        sql("insert into DBA.INFIFOBalance (ItemID, LocationID, FIFO_ID, PeriodID, FIFO_Date, Qty, Value1, Value2) "
            "values (?, ?, ?, ?, ?, ?, ?, ?) on conflict (ItemID, LocationID, FIFO_ID) do update set "
            "Qty=INFIFOBalance.Qty+excluded.Qty, Value1=INFIFOBalance.Value1+excluded.Value1, "
            "Value2=INFIFOBalance.Value2+excluded.Value2",
            item_, location_, parcel.layer, parcel.layerPeriod, date, parcel.qty, parcel.value.first,
            parcel.value.second),
        refused("The layer " + std::to_string(parcel.layer) + " of item " + item_ + " cannot be stored."));
}

// FIFO_ID settles the order of layers with the same date. Emptied layers stay in the table with a
// quantity of zero and are passed over here.
Sql Layers::drawing() const {
    const Sql order = newestFirst_ ? sql("FIFO_Date desc, FIFO_ID desc") : sql("FIFO_Date, FIFO_ID");
    return sql("Qty>0 order by ? limit ?", order, layersPerRead);
}

// Built from the same parts as the first select of draw(), so that both ask for the same rows; a
// change to one must reach the other.
Database::Query Layers::firstDrawRead() const {
    return selectQuery(INFIFOBALANCE::table(), sql("? and ?", ofPlace(), drawing()));
}

// Drawing 10 from layers of 4, 3 and 5 gives parcels of 4, 3 and 3 and leaves 2 in the last layer.
// If the layers run out, the parcels add up to less than was asked, and the caller has to deal
// with the shortfall.
Result<Parcels> Layers::draw(Decimal quantity) const {
    Parcels drawn;
    while (quantity > 0) {
        // Each pass relies on the stores of the one before: layers it emptied no longer match, so
        // the limit moves on to the next ones.
        TRY_VALUE(open, select(drawing()));
        if (open.empty()) break;
        for (auto layer = open.begin(); layer != open.end() && quantity > 0; ++layer) {
            drawn.push_back(layer->splitOff(std::min<Decimal>(quantity, layer->qty)));
            quantity -= drawn.back().qty;
            TRY(store(*layer));
        }
    }
    // Newest-first drawing collects the parcels in reverse, while callers expect the oldest first
    // in either case.
    if (newestFirst_) std::ranges::reverse(drawn);
    return drawn;
}

// If a receipt brought in 10 and its layer still holds 6, this answers 6; the other 4 were drawn
// by others. A layer that is not found gives an empty parcel, not an error.
Result<Parcel> Layers::withdraw(const Parcel& parcel) const {
    TRY_VALUE(found, select(sql("FIFO_ID=?", parcel.layer)));
    if (found.empty()) return Parcel{};
    Parcel& layer = found.front();
    const Parcel taken = layer.splitOff(std::min(parcel.qty, layer.qty));
    TRY(store(layer));
    return taken;
}

// Both arguments shrink to what the remaining layers have to share, so the last layer takes the
// whole rest, rounding included. With values of 30 and 10 and a new total of 60, the first gets 60
// * 30 / 40 = 45 and the second 15 * 10 / 10 = 15. This needs `held` to match the sum of the open
// layers.
Status Layers::revalue(Parcel held, Money total) const {
    TRY_VALUE(open, select(sql("Qty>0 order by FIFO_ID")));
    // By value, so that no cheap layer goes below zero; by quantity when the stock had no value yet.
    const bool byValue = held.value.first > 0;
    for (Parcel& layer : open) {
        const Decimal weight = byValue ? layer.value.first : layer.qty;
        const Decimal allWeights = byValue ? held.value.first : held.qty;
        // Must come before the layer gets its new value, because `held` is made up of the old
        // ones.
        held -= layer;
        layer.value = {shareOf(total.first, weight, allWeights), shareOf(total.second, weight, allWeights)};
        total -= layer.value;
        TRY(store(layer));
    }
    return {};
}

Sql Layers::ofPlace() const { return sql("ItemID=? and LocationID=?", item_, location_); }

// The condition is appended after "and", so one with an "or" at its top level would need
// parentheses to stay within this item and location.
Result<Parcels> Layers::select(const Sql& conditionAndOrder) const {
    TRY_VALUE(rows, selectRecords<INFIFOBALANCE>(sql("? and ?", ofPlace(), conditionAndOrder)));
    Parcels layers;
    for (const INFIFOBALANCE& row : rows)
        layers.push_back({row.Qty, {row.Value1, row.Value2}, row.FIFO_ID, row.PeriodID});
    return layers;
}

/// The layer was read in the same transaction, under the lock of its item and location, so it is there.
Status Layers::store(const Parcel& layer) const {
    return db().changeLater(
        sql("update DBA.INFIFOBalance set Qty=?, Value1=?, Value2=? where ? and FIFO_ID=?", layer.qty,
            layer.value.first, layer.value.second, ofPlace(), layer.layer),
        refused("The layer " + std::to_string(layer.layer) + " of item " + item_ + " at " + location_ + " is gone."));
}

Result<Parcels> readParcels(const INTRANSDTL& line) {
    TRY_VALUE(rows, selectRecords<INTRANSFIFODTL>(sql("? order by FIFO_ID", ofLine(line))));
    Parcels parcels;
    for (const INTRANSFIFODTL& row : rows)
        parcels.push_back({row.QT, {row.Value1, row.Value2}, row.FIFO_ID, row.PeriodID});
    // A shortfall has layer 0 and sorts first by FIFO_ID. Layers 0, 7 and 9 become 7, 9 and 0.
    std::stable_partition(parcels.begin(), parcels.end(), [](const Parcel& parcel) { return parcel.layer != 0; });
    return parcels;
}

Status writeParcels(const INTRANSDTL& line, const Parcels& parcels) {
    for (const Parcel& parcel : parcels) {
        // The unit cost is stored for information beside the value; readParcels() takes the value
        // itself, so rounding of the unit cost does not come back into it.
        const Money unit = parcel.worth(1);
        TRY(insertRecord(INTRANSFIFODTL{.SiteID = line.SiteID,
                                        .Sys = line.Sys,
                                        .LineNo = line.LineNo,
                                        .FIFO_ID = parcel.layer,
                                        .QT = parcel.qty,
                                        .LocationID = line.LocationID,
                                        .PeriodID = parcel.layerPeriod,
                                        .ItemID = line.ItemID,
                                        .COGSUnit = unit.first,
                                        .COGSUnit2 = unit.second,
                                        .Value1 = parcel.value.first,
                                        .Value2 = parcel.value.second}));
    }
    return {};
}

Status deleteParcels(const INTRANSDTL& line) {
    return db().execute(sql("delete from DBA.INTransFIFODtl where ?", ofLine(line)));
}

// Lines with code 5 or 22 bring layers in when their quantity is positive, and those with code 6
// when it is negative. Other parcels were drawn from existing layers, and a new date on those
// would change the order in which they are drawn.
Status redateLayers(const INTRANSHDR& document) {
    return db().execute(
        sql("update DBA.INFIFOBalance set FIFO_Date=? where (ItemID, LocationID, FIFO_ID) in ("
            "select p.ItemID, p.LocationID, p.FIFO_ID from DBA.INTransFIFODtl p "
            "join DBA.INTransDtl d on d.SiteID=p.SiteID and d.Sys=p.Sys and d.LineNo=p.LineNo "
            "where p.SiteID=? and p.Sys=? and (d.TransCode in (5, 22) and d.Qty>0 or d.TransCode=6 and d.Qty<0))",
            document.TrDate, document.SiteID, document.Sys));
}

}  // namespace stock
