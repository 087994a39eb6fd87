#pragma once

#include <string>

#include "platform/database/table.h"

// What the report buttons print.
namespace stock {

/// A named parameter that a button passes to its report.
struct ZK_PRINTBUTTONPARAMETER {
    std::string ReportID;
    std::string ParamName;
    std::string ParamType;  ///< "Date" or "String"; anything else is a number.
    std::string ParamKind;  ///< "S" a system value, "E" an expression, "U" a constant.
    std::string ParamValue;

    static constexpr TableKey FK_ZK_PRINTBUTTONREPORTFILE{"ReportID, ParamName"};
    static const Table& table();
};

}  // namespace stock
