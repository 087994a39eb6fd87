#pragma once

#include <string>

#include "platform/database/file.h"

// The numbered remarks of documents and lines.
namespace stock {

/// A remark inserted with Number 0 gets the next number.
struct ZKADDITIONALREMARKS {
    std::string SiteID;
    int Sys = 0;
    std::string App;  ///< The module that owns the document: "IN" for ours.
    int Number = 0;
    std::string Remarks;

    static constexpr TableKey ZK_AdditionalRemarks{"SiteID, Sys, App, Number"};
    static const Table& table();
};
extern thread_local File<ZKADDITIONALREMARKS> ZKAR;

/// The same for a line.
struct ZKADDITIONALREMARKSDETAIL {
    std::string SiteID;
    int Sys = 0;
    int LineNo = 0;
    std::string App;
    int Number = 0;
    std::string Remarks;

    static constexpr TableKey ZK_AdditionalRemarksDetail{"SiteID, Sys, LineNo, App, Number"};
    static const Table& table();
};
extern thread_local File<ZKADDITIONALREMARKSDETAIL> ZKAD;

}  // namespace stock
