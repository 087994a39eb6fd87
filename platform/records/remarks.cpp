#include "platform/records/remarks.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKADDITIONALREMARKS::table() {
    using Record = ZKADDITIONALREMARKS;
    static const Table table{"ZK_AdditionalRemarks",
                             ZK_AdditionalRemarks,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(App, 2), COLUMN(Number), COLUMN(Remarks, 1000)}};
    return table;
}
thread_local File<ZKADDITIONALREMARKS> ZKAR{"ZKAR"};

const Table& ZKADDITIONALREMARKSDETAIL::table() {
    using Record = ZKADDITIONALREMARKSDETAIL;
    static const Table table{
        "ZK_AdditionalRemarksDetail",
        ZK_AdditionalRemarksDetail,
        {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(App, 2), COLUMN(Number), COLUMN(Remarks, 1000)}};
    return table;
}
thread_local File<ZKADDITIONALREMARKSDETAIL> ZKAD{"ZKAD"};

}  // namespace stock
