/*
 * Ties the setup structs to their database tables: each table() gives a table's name, its key and
 * the members that are its columns. The description is built once for the whole process, while the
 * File objects defined beside some of them exist once per thread.
 */
#include "platform/records/setup.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKCOMPANY::table() {
    using Record = ZKCOMPANY;
    // A local static is initialised by the first call, even when threads race for it, so the
    // returned reference holds for later callers too.
    static const Table table{
        "ZKCompany",
        KEY1,
        {COLUMN(ID), COLUMN(CompanyName, 100), COLUMN(Address, 500), COLUMN(CCY1, 3), COLUMN(CCY2, 3)}};
    return table;
}

const Table& ZKSITE::table() {
    using Record = ZKSITE;
    static const Table table{"ZKSite", KEY1, {COLUMN(SiteID, 10), COLUMN(SiteName, 50)}};
    return table;
}

const Table& ZKENTITY::table() {
    using Record = ZKENTITY;
    static const Table table{
        "ZKEntity", KEY1, {COLUMN(EntityID, 10), COLUMN(EntityName, 50), COLUMN(SystemErrorCOAID)}};
    return table;
}
thread_local File<ZKENTITY> ZKE{"ZKE"};

const Table& ZKPERIOD::table() {
    using Record = ZKPERIOD;
    static const Table table{"ZKPeriod",
                             KEY1,
                             {COLUMN(PeriodID), COLUMN(StartDate), COLUMN(EndDate), COLUMN(PeriodStatus, Short)},
                             TableUse::Reference};
    return table;
}
thread_local File<ZKPERIOD> ZKP{"ZKP"};

const Table& ZKPROJECTS::table() {
    using Record = ZKPROJECTS;
    static const Table table{"ZKProjects",
                             KEY1,
                             {COLUMN(ProjectID, 10), COLUMN(ProjectName, 50), COLUMN(ProjectItemsOnly, Short),
                              COLUMN(ProjectClosed, Short)}};
    return table;
}
thread_local File<ZKPROJECTS> ZKP2{"ZKP2"};

const Table& ZKCONFIG::table() {
    using Record = ZKCONFIG;
    // ConfigID alone does not single out a row: the same setting can have a row under "G" and "G"
    // and others under different qualifiers.
    static const Table table{
        "ZKConfig",
        ZKCONFIG_PK,
        {COLUMN(ConfigID, 30), COLUMN(Qualifier1, 1), COLUMN(Qualifier2, 10), COLUMN(ConfigValue, 255)},
        TableUse::Reference};
    return table;
}
thread_local File<ZKCONFIG> ZKC1{"ZKC1"};

}  // namespace stock
