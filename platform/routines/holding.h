#pragma once

#include <optional>

#include "platform/records/items.h"
#include "platform/records/stock.h"
#include "platform/routines/layers.h"
#include "platform/routines/parcel.h"

namespace stock {

/// What is left of a receipt that was taken back: the part that others had drawn, and the layers that it had made.
struct Withdrawal {
    Decimal4 drawn;
    Parcels layers;
};

/// Where a receipt stands in an average: it is part of a stock of `held`, from which all issues beyond `issued` took.
struct ReceiptMark {
    Decimal4 issued;
    Decimal4 held;
};

/// The quantity and value of an item at a location, locked to the end of the transaction and changed by the item's
/// valuation method. No quantity means no value, and the two never differ in sign; the caller books as a variance
/// whatever value() gains or loses beyond the cost of its line.
class Holding {
public:
    /// New layers get the date and the period.
    static Result<Holding> lock(const INITEM& item, const std::string& location, Date date, int period);
    /// The one statement of lock(), which makes the row if need be, waits for it and reads it: those of several
    /// holdings may go together (Database::queryTogether()).
    static Database::Query lockQuery(const std::string& item, const std::string& location);
    /// The holding of the row that lockQuery() answered.
    static Holding locked(const INITEM& item, const std::string& location, const ResultRow& row, Date date, int period);
    /// What the first issue of the item at the location reads, to be read ahead (ReadAhead); none without layers.
    static std::optional<Database::Query> firstIssueRead(const INITEM& item, const std::string& location);

    const Decimal& quantity() const { return held_.qty; }
    const Money& value() const { return held_.value; }
    /// Whether the value is no longer the stored one.
    bool isRevalued() const { return held_.value.first != stored_.Value1 || held_.value.second != stored_.Value2; }
    bool hasLayers() const { return layers_.has_value(); }
    /// What a quantity is worth at the average on hand or, without stock, at the last known cost.
    Result<Money> costOf(const Decimal& quantity) const;
    /// Makes the parcel's cost the last known one.
    void assumeCost(const Parcel& parcel) { lastCost_ = parcel; }

    /// Takes stock out at its cost, and a shortfall at the last known cost. What is `earmarked` for the issue goes
    /// first: those layers or, without layers, stock at that cost.
    Result<Parcels> issue(const Decimal& quantity, const Parcels& earmarked = {});
    /// Undoes an issue.
    Status giveBack(const Parcels& parcels);
    /// Brings stock in and gives each parcel its layer. When it replaces a receipt, what was drawn of that one counts
    /// as drawn of this one. It answers the mark that withdraw() needs.
    Result<ReceiptMark> receive(Parcels& parcels, Withdrawal replaced = {});
    /// Takes back what is left of a receipt. The caller must go on with receive() or with an issue of the drawn part.
    Result<Withdrawal> withdraw(Parcels parcels, const ReceiptMark& mark);
    /// Changes the value of the stock on hand, as far as there is stock to carry it.
    Status revalue(const Money& change);

    /// Writes the holding, and makes sure of its balance rows from the period on.
    Status store();

private:
    Holding(const INITEM& item, INHOLDING stored, Date date, int period);
    Result<Parcels> drawLayers(const Decimal& quantity, const Parcels& earmarked) const;
    ReceiptMark markOf(const Decimal& received, const Decimal& gone) const;
    Decimal onHand() const;
    Decimal coverShortfall(Parcel& parcel);
    void giveLayer(Parcel& parcel);
    void settle();

    INHOLDING stored_;
    Parcel held_;
    Parcel lastCost_;
    Decimal4 issued_;
    int lastLayer_;
    std::optional<Layers> layers_;
    Date date_;
    int period_;
};

}  // namespace stock
