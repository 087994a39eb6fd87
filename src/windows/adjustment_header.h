#pragma once

#include "src/windows/header_parts.h"

namespace stock {

struct AdjustmentShown : HeaderShown {
    std::string COACODE;      ///< The code of the contra account.
    std::string LISTID_CODE;  ///< Its list's id and description.
};

HeaderWindow debitHeaderWindow(AdjustmentShown& shown);
HeaderWindow creditHeaderWindow(AdjustmentShown& shown);

}  // namespace stock
