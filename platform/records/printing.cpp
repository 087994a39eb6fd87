#include "platform/records/printing.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZK_PRINTBUTTONPARAMETER::table() {
    using Record = ZK_PRINTBUTTONPARAMETER;
    static const Table table{"ZK_PrintButtonParameter",
                             FK_ZK_PRINTBUTTONREPORTFILE,
                             {COLUMN(ReportID, 10), COLUMN(ParamName, 20), COLUMN(ParamType, 10), COLUMN(ParamKind, 1),
                              COLUMN(ParamValue, 255)}};
    return table;
}

}  // namespace stock
