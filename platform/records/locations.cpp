#include "platform/records/locations.h"

#include "platform/records/column.h"

namespace stock {

const Table& INWAREHOUSE::table() {
    using Record = INWAREHOUSE;
    static const Table table{
        "INWarehouse",
        KEY1,
        {COLUMN(ID, 10), COLUMN(Description, 50), COLUMN(SiteID, 10), COLUMN(EntityID, 10), COLUMN(Consignment)},
        TableUse::Reference};
    return table;
}
thread_local File<INWAREHOUSE> INW{"INW"};

const Table& INLOCATION::table() {
    using Record = INLOCATION;
    static const Table table{"INLocation",
                             KEY1,
                             {COLUMN(LocationID, 10), COLUMN(WarehouseID, 10), COLUMN(PriceID, 10), COLUMN(TOP_ID, 10),
                              COLUMN(Description, 50), COLUMN(LocationType, Short), COLUMN(QA_, Short),
                              COLUMN(AllowMinus, Short), COLUMN(Building, 10), COLUMN(Hall, 10), COLUMN(Aisle, 10),
                              COLUMN(Column_ID, 10), COLUMN(Row_ID, 10), COLUMN(Bin_ID, 10), COLUMN(CapacityM3),
                              COLUMN(CreditLimit), COLUMN(IgnoreCL_), COLUMN(Blocked, Short), COLUMN(UseLot_, Short)},
                             TableUse::Reference};
    return table;
}
thread_local File<INLOCATION> INL{"INL"};

}  // namespace stock
