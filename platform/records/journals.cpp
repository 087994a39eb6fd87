#include "platform/records/journals.h"

#include "platform/records/column.h"

namespace stock {

const Table& GLTRHDR::table() {
    using Record = GLTRHDR;
    static const Table table{"GLTrHdr",
                             KEY1,
                             {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(SourceTrNo, 15), COLUMN(EntityID, 10),
                              COLUMN(PeriodID), COLUMN(TrDate), COLUMN(JournalPosted, Short), COLUMN(Remarks, 80)}};
    return table;
}
thread_local File<GLTRHDR> GLT6{"GLT6"};

const Table& GLTRDTL::table() {
    using Record = GLTRDTL;
    static const Table table{
        "GLTrDtl", KEY1, {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(COAID), COLUMN(Amount1), COLUMN(Amount2)}};
    return table;
}

}  // namespace stock
