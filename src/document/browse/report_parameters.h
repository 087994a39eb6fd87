#pragma once

#include <string_view>

#include "platform/report/report.h"
#include "platform/runtime/expression.h"

namespace stock {

/// Gives the report the parameters that the company has set up for a report id. Expressions see only the `names`.
void setReportParameters(CRYSTALRPT& report, std::string_view reportId, const Bindings& names);

}  // namespace stock
