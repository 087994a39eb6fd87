/*
 * Describes the captions and lookup flags of the extra fields, and the value lists that these
 * fields draw on. ZKSETUP spells out its own columns, while the lists share one layout from
 * valueList() and differ only in the table name. Each list still has its own type, since a file
 * object gets its table through the type it is made for.
 */
#include "platform/records/extra_fields.h"

#include "platform/records/column.h"

namespace stock {

const Table& ZKSETUP::table() {
    using Record = ZKSETUP;
    static const Table table{
        "ZKSetup",
        KEY1,
        {COLUMN(ID),           COLUMN(Hdr1Name, 25), COLUMN(Hdr2Name, 25), COLUMN(Hdr3Name, 25), COLUMN(Hdr4Name, 25),
         COLUMN(Hdr5Name, 25), COLUMN(HdrDate1, 25), COLUMN(lookup1),      COLUMN(lookup2),      COLUMN(lookup3),
         COLUMN(lookup4),      COLUMN(Dtl1Name, 25), COLUMN(Dtl2Name, 25), COLUMN(Dtl3Name, 25), COLUMN(Dtl4Name, 25),
         COLUMN(Dtl5Name, 25), COLUMN(DtlLookup1),   COLUMN(DtlLookup2),   COLUMN(DtlLookup3),   COLUMN(DtlLookup4)},
        TableUse::Reference};
    return table;
}
thread_local File<ZKSETUP> ZKS{"ZKS"};

// Lists the members of the base type, which the list types inherit unchanged. Pass a string
// literal, because a string_view does not own its text and the tables live until the program ends.
// ID is 80 wide like String1 to String4 of headers and lines, so a listed value fits the field
// that stores it.
static Table valueList(std::string_view name) {
    using Record = ExtraFieldValue;
    return {name, Record::KEY1, {COLUMN(ID, 80), COLUMN(Description, 255), COLUMN(Blocked)}};
}

const Table& ZKHEADER1::table() {
    static const Table table = valueList("ZKHeader1");
    return table;
}
thread_local File<ZKHEADER1> ZKH{"ZKH"};

const Table& ZKHEADER2::table() {
    static const Table table = valueList("ZKHeader2");
    return table;
}
thread_local File<ZKHEADER2> ZKH2{"ZKH2"};

const Table& ZKHEADER3::table() {
    static const Table table = valueList("ZKHeader3");
    return table;
}
thread_local File<ZKHEADER3> ZKH3{"ZKH3"};

const Table& ZKHEADER4::table() {
    static const Table table = valueList("ZKHeader4");
    return table;
}
thread_local File<ZKHEADER4> ZKH4{"ZKH4"};

const Table& ZKDETAIL1::table() {
    static const Table table = valueList("ZKDetail1");
    return table;
}
thread_local File<ZKDETAIL1> ZKD1{"ZKD1"};

// From here the object numbers run one ahead of the lists. A line's String2 has the caption
// Dtl3Name, the flag DtlLookup2, the list ZKDETAIL2 and the object ZKD3.
const Table& ZKDETAIL2::table() {
    static const Table table = valueList("ZKDetail2");
    return table;
}
thread_local File<ZKDETAIL2> ZKD3{"ZKD3"};

const Table& ZKDETAIL3::table() {
    static const Table table = valueList("ZKDetail3");
    return table;
}
thread_local File<ZKDETAIL3> ZKD4{"ZKD4"};

const Table& ZKDETAIL4::table() {
    static const Table table = valueList("ZKDetail4");
    return table;
}
thread_local File<ZKDETAIL4> ZKD5{"ZKD5"};

}  // namespace stock
