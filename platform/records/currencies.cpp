/*
 * Describes currencies, rate periods and rates to the database layer; the rates refer to their
 * period by XRPeriod.
 */
#include "platform/records/currencies.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKCURRENCY::table() {
    using Record = ZKCURRENCY;
    static const Table table{"ZKCurrency", KEY1, {COLUMN(CurrencyID, 3), COLUMN(Description, 40)}};
    return table;
}

const Table& ZKXRPERIOD::table() {
    using Record = ZKXRPERIOD;
    static const Table table{"ZKXRPeriod", KEY1, {COLUMN(XRPeriod), COLUMN(Date1), COLUMN(Date2), COLUMN(XRType, 5)}};
    return table;
}
thread_local File<ZKXRPERIOD> ZKX3{"ZKX3"};

const Table& ZKXRATE::table() {
    using Record = ZKXRATE;
    // Both currencies are in the key, so EUR with USD and USD with EUR are separate entries within
    // a period.
    static const Table table{"ZKXRate", KEY1, {COLUMN(XRPeriod), COLUMN(CCY1, 3), COLUMN(CCY2, 3), COLUMN(Rate)}};
    return table;
}
thread_local File<ZKXRATE> ZKX4{"ZKX4"};

}  // namespace stock
