#pragma once

#include <string>

#include "platform/database/file.h"

// The fields that a company adds to headers and lines, and their value lists.
namespace stock {

/// The one row, with ID 1. A field without a caption is not used. A text field whose lookup flag is 1 is mandatory and
/// takes only values of its list.
struct ZKSETUP {
    int ID = 0;
    std::string Hdr1Name;  ///< The captions of a header's String1 to String4.
    std::string Hdr2Name;
    std::string Hdr3Name;
    std::string Hdr4Name;
    std::string Hdr5Name;  ///< Of its Numeric1.
    std::string HdrDate1;  ///< Of its Date1.
    int lookup1 = 0;
    int lookup2 = 0;
    int lookup3 = 0;
    int lookup4 = 0;
    std::string Dtl1Name;  ///< Of a line's String1.
    std::string Dtl2Name;  ///< Of its Numeric1.
    std::string Dtl3Name;  ///< Of its String2 to String4.
    std::string Dtl4Name;
    std::string Dtl5Name;
    int DtlLookup1 = 0;  ///< The flags of a line's String1 to String4.
    int DtlLookup2 = 0;
    int DtlLookup3 = 0;
    int DtlLookup4 = 0;

    static constexpr TableKey KEY1{"ID"};
    static const Table& table();
};
extern thread_local File<ZKSETUP> ZKS;

/// A row of a value list.
struct ExtraFieldValue {
    std::string ID;  ///< The value as a document stores it.
    std::string Description;
    int Blocked = 0;

    static constexpr TableKey KEY1{"ID"};
};

// The lists of a header's String1 to String4, then those of a line's.
struct ZKHEADER1 : ExtraFieldValue {
    static const Table& table();
};
struct ZKHEADER2 : ExtraFieldValue {
    static const Table& table();
};
struct ZKHEADER3 : ExtraFieldValue {
    static const Table& table();
};
struct ZKHEADER4 : ExtraFieldValue {
    static const Table& table();
};
struct ZKDETAIL1 : ExtraFieldValue {
    static const Table& table();
};
struct ZKDETAIL2 : ExtraFieldValue {
    static const Table& table();
};
struct ZKDETAIL3 : ExtraFieldValue {
    static const Table& table();
};
struct ZKDETAIL4 : ExtraFieldValue {
    static const Table& table();
};
extern thread_local File<ZKHEADER1> ZKH;
extern thread_local File<ZKHEADER2> ZKH2;
extern thread_local File<ZKHEADER3> ZKH3;
extern thread_local File<ZKHEADER4> ZKH4;
extern thread_local File<ZKDETAIL1> ZKD1;
extern thread_local File<ZKDETAIL2> ZKD3;
extern thread_local File<ZKDETAIL3> ZKD4;
extern thread_local File<ZKDETAIL4> ZKD5;

}  // namespace stock
