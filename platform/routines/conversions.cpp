/*
 * Converts quantities between the units of a set and amounts between currencies, by factors and
 * rates read from the database. A currency pair is tried as quoted first and then the other way
 * round.
 */
#include "platform/routines/conversions.h"

#include "platform/database/database.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

/// A rate from 10^38 on is no decimal, and a large amount at a large rate may give none either.
Result<Decimal> fitting(const Decimal& converted, const Decimal& amount, std::string_view currency) {
    // The amount in the message is the one before conversion, as the converted one has no valid
    // value to show.
    if (converted.valid()) return converted;
    return Error{"The amount " + amount.toString() + " is too large to convert into " + std::string(currency) + "."};
}

}  // namespace

Result<Decimal> convertUnit(std::string_view unitSet, std::string_view from, std::string_view to,
                            const Decimal& quantity) {
    if (sameText(from, to) || quantity.isZero()) return quantity;
    TRY_VALUE(
        factors,
        (db().rows<Decimal, Decimal>(
            sql("select a.Factor, b.Factor from DBA.INUnitSetDtl a join DBA.INUnitSetDtl b on b.UnitSetID=a.UnitSetID "
                "where a.UnitSetID=? and a.UnitID=? and b.UnitID=?",
                unitSet, from, to))));
    // Both units must belong to the set; when either is missing the join gives no row.
    if (factors.empty()) return Decimal();
    const auto& [fromFactor, toFactor] = factors.front();
    // From a unit with factor 12 to one with factor 1, a quantity of 5 becomes 5 * 12 / 1 = 60.
    return quantity * fromFactor / toFactor;
}

Result<Decimal> convertCurrency(int ratePeriod, std::string_view from, std::string_view to, const Decimal& amount) {
    if (sameText(from, to) || amount.isZero()) return amount;
    const auto rateOf = [&](std::string_view quoted, std::string_view unit) {
        return db().scalar<double>(
            sql("select Rate from DBA.ZKXRate where XRPeriod=? and CCY1=? and CCY2=?", ratePeriod, quoted, unit));
    };
    TRY_VALUE(direct, rateOf(to, from));
    // A rate of 1.25 turns 100 into 125. A missing or zero rate falls through to the inverse
    // quotation, where 0.8 gives the same 125 by division.
    if (direct > 0) return fitting(amount * Decimal::fromReal(direct), amount, to);
    TRY_VALUE(inverse, rateOf(from, to));
    if (inverse > 0) return fitting(amount / Decimal::fromReal(inverse), amount, to);
    return Decimal();
}

}  // namespace stock
