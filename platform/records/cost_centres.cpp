/*
 * Describes the tables and the view for cost centres, their dimensions, allocation templates and
 * work rows, and defines a File for each, separate in every thread. CC_No runs through most of
 * them as the link to a dimension, whose own key is No_.
 */
#include "platform/records/cost_centres.h"

#include "platform/records/column.h"

namespace stock {

const Table& GLCOSTCENTERNAMES::table() {
    using Record = GLCOSTCENTERNAMES;
    static const Table table{"GLCostCenterNames", KEY1, {COLUMN(No_), COLUMN(Description, 25)}};
    return table;
}
thread_local File<GLCOSTCENTERNAMES> GLC5{"GLC5"};

const Table& GLCOSTCENTER::table() {
    using Record = GLCOSTCENTER;
    static const Table table{
        "GLCostCenter", KEY1, {COLUMN(CC_No), COLUMN(CC_ID, 10), COLUMN(Description, 40), COLUMN(Closed, Byte)}};
    return table;
}
thread_local File<GLCOSTCENTER> GLC8{"GLC8"};

const Table& GLCOACCDTL::table() {
    using Record = GLCOACCDTL;
    // The table's name lacks the DTL of the struct's, so one cannot be derived from the other.
    static const Table table{"GLCOACC", COA_ID, {COLUMN(COAID), COLUMN(CC_No), COLUMN(CC_ID, 10)}};
    return table;
}
thread_local File<GLCOACCDTL> CCD{"CCD"};

const Table& VCCDTL::table() {
    using Record = VCCDTL;
    // The fields are in lower case because COLUMN passes their spelling on as the column names.
    static const Table table{"vCCDtl", PK_, {COLUMN(coaid), COLUMN(cc_no), COLUMN(description, 25)}};
    return table;
}
thread_local File<VCCDTL> VCC{"VCC"};

const Table& ZKCCTPL::table() {
    using Record = ZKCCTPL;
    static const Table table{"ZKCCTpl", PK_ZKCCTPL, {COLUMN(TemplateID, 10), COLUMN(Description, 25), COLUMN(COAID)}};
    return table;
}
thread_local File<ZKCCTPL> ZKC5{"ZKC5"};

const Table& ZKCCTPLDTL::table() {
    using Record = ZKCCTPLDTL;
    // COAID is listed last but stands second in the key: the two orders are independent.
    static const Table table{
        "ZKCCTplDtl",
        PK_ZKCCTPLDTL,
        {COLUMN(TemplateID, 10), COLUMN(LineNo, Short), COLUMN(CC_No), COLUMN(CC_ID, 10), COLUMN(Pct), COLUMN(COAID)}};
    return table;
}
thread_local File<ZKCCTPLDTL> ZKC6{"ZKC6"};

const Table& ZKTEMPCCID::table() {
    using Record = ZKTEMPCCID;
    // Pct is a Fixed<3> here and a Decimal4 in ZKCCTPLDTL, so a percentage changes type between
    // template and work row.
    static const Table table{
        "ZKTempCCID",
        KEY1,
        {COLUMN(SiteID, 10), COLUMN(Sys), COLUMN(LineNo), COLUMN(Module, 3), COLUMN(CC_No), COLUMN(CC_ID, 10),
         COLUMN(Pct), COLUMN(Amount), COLUMN(Amount1), COLUMN(Amount2), COLUMN(Selected, Short)}};
    return table;
}
thread_local File<ZKTEMPCCID> ZKTCC{"ZKTCC"};

}  // namespace stock
