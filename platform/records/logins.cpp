#include "platform/records/logins.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKLOGIN::table() {
    using Record = ZKLOGIN;
    static const Table table{"ZKLogin",
                             KEY1,
                             {COLUMN(LoginID, 12),
                              COLUMN(LoginName, 50),
                              COLUMN(UserGroup, 20),
                              COLUMN(UserLevel),
                              COLUMN(SiteID, 10),
                              COLUMN(EntityID, 10),
                              COLUMN(INTrType, 5),
                              COLUMN(DefaultProjectID, 10),
                              COLUMN(SiteID1, 10),
                              COLUMN(SiteID2, 10),
                              COLUMN(Entity1, 10),
                              COLUMN(Entity2, 10),
                              COLUMN(FromCustGroup),
                              COLUMN(ToCustGroup),
                              COLUMN(Range1),
                              COLUMN(Range2),
                              COLUMN(DBAdjBC),
                              COLUMN(CRAdjBC),
                              COLUMN(TransferLocBC),
                              COLUMN(ImmediateApprove),
                              COLUMN(ManualCalcDebit),
                              COLUMN(ManualCalcCredit),
                              COLUMN(CalculateNetStock),
                              COLUMN(CCFormType, 1)},
                             TableUse::Reference};
    return table;
}

const Table& LOGINENTITIES::table() {
    using Record = LOGINENTITIES;
    static const Table table{"LoginEntities", KEY1, {COLUMN(LoginID, 12), COLUMN(EntityID, 10)}, TableUse::Reference};
    return table;
}
thread_local File<LOGINENTITIES> LGE{"LGE"};

const Table& ZKPRESERVED::table() {
    using Record = ZKPRESERVED;
    static const Table table{
        "ZKPreserved",
        KEY1,
        {COLUMN(App, 2), COLUMN(LoginID, 12), COLUMN(Section, 30), COLUMN(KeyName, 50), COLUMN(KeyValue, 255)}};
    return table;
}

}  // namespace stock
