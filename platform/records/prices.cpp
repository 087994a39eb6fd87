#include "platform/records/prices.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKTOPID::table() {
    using Record = ZKTOPID;
    static const Table table{"ZKTOPID", KEY1, {COLUMN(TOP_ID, 10), COLUMN(Description, 40)}};
    return table;
}
thread_local File<ZKTOPID> ZKTP{"ZKTP"};

const Table& INPRICEMASTER::table() {
    using Record = INPRICEMASTER;
    static const Table table{"INPriceMaster",
                             KEY1,
                             {COLUMN(PriceID, 10), COLUMN(VersionNo), COLUMN(Description, 40), COLUMN(SP, 2),
                              COLUMN(FromDate), COLUMN(ToDate), COLUMN(Hold, Short)}};
    return table;
}
thread_local File<INPRICEMASTER> INP3{"INP3"};

const Table& VINPRICEMASTER::table() {
    using Record = VINPRICEMASTER;
    static const Table table{"vINPriceMaster", KEY1, {COLUMN(PriceID, 10), COLUMN(SP, 2)}};
    return table;
}
thread_local File<VINPRICEMASTER> VINP{"VINP"};

const Table& INPRICELIST::table() {
    using Record = INPRICELIST;
    static const Table table{
        "INPriceList",
        KEY1,
        {COLUMN(PriceID, 10), COLUMN(TOP_ID, 10), COLUMN(ItemID, 30), COLUMN(UnitID, 5), COLUMN(Qty), COLUMN(Price),
         COLUMN(CurrencyID, 3), COLUMN(PriceFlag, Short), COLUMN(VersionNo)}};
    return table;
}
thread_local File<INPRICELIST> INP2{"INP2"};

}  // namespace stock
