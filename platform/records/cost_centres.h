#pragma once

#include <string>

#include "platform/database/file.h"

// Cost centres, the dimensions that an account requires, templates and the work rows of the chooser.
namespace stock {

/// A dimension, such as department or project.
struct GLCOSTCENTERNAMES {
    int No_ = 0;
    std::string Description;

    static constexpr TableKey KEY1{"No_"};
    static const Table& table();
};
extern thread_local File<GLCOSTCENTERNAMES> GLC5;

struct GLCOSTCENTER {
    int CC_No = 0;
    std::string CC_ID;
    std::string Description;
    int Closed = 0;

    static constexpr TableKey KEY1{"CC_No, CC_ID"};
    static const Table& table();
};
extern thread_local File<GLCOSTCENTER> GLC8;

/// A dimension over which the amounts booked on an account are spread.
struct GLCOACCDTL {
    int COAID = 0;
    int CC_No = 0;
    std::string CC_ID;  ///< The account's default cost centre, if any. A document with "0" cannot be approved.

    static constexpr TableKey COA_ID{"COAID, CC_No"};
    static const Table& table();
};
extern thread_local File<GLCOACCDTL> CCD;

/// The dimensions of an account, with their names.
struct VCCDTL {
    int coaid = 0;
    int cc_no = 0;
    std::string description;

    static constexpr TableKey PK_{"coaid, cc_no"};
    static const Table& table();
};
extern thread_local File<VCCDTL> VCC;

/// An allocation template of an account.
struct ZKCCTPL {
    std::string TemplateID;
    std::string Description;
    int COAID = 0;

    static constexpr TableKey PK_ZKCCTPL{"TemplateID, COAID"};
    static const Table& table();
};
extern thread_local File<ZKCCTPL> ZKC5;

struct ZKCCTPLDTL {
    std::string TemplateID;
    int LineNo = 0;
    int CC_No = 0;
    std::string CC_ID;
    Decimal4 Pct;
    int COAID = 0;

    static constexpr TableKey PK_ZKCCTPLDTL{"TemplateID, COAID, LineNo"};
    static const Table& table();
};
extern thread_local File<ZKCCTPLDTL> ZKC6;

/// A cost centre on offer while one dimension of a document is being allocated.
struct ZKTEMPCCID {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;  ///< 0 for the document as a whole.
    std::string Module;
    int CC_No = 0;
    std::string CC_ID;
    Fixed<3> Pct;
    Decimal4 Amount;
    Decimal4 Amount1;
    Decimal4 Amount2;
    int Selected = 0;

    static constexpr TableKey KEY1{"SiteID, Sys, LineNo, Module, CC_No, CC_ID"};
    static const Table& table();
};
extern thread_local File<ZKTEMPCCID> ZKTCC;

}  // namespace stock
