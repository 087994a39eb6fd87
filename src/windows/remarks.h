#pragma once

#include <string>

#include "platform/runtime/layout.h"

namespace stock {

/// The names of a remarks tab's controls. The buttons are ?INSERT, ?CHANGE and ?DELETE with the suffix.
struct RemarksControls {
    std::string tab;
    std::string list;
    std::string buttonSuffix;
};

inline RemarksControls headerRemarksControls(std::string tab) { return {std::move(tab), "?LIST:3", ":2"}; }
inline RemarksControls lineRemarksControls(std::string list = "?LIST:6") { return {"?TAB7", std::move(list), ":5"}; }

/// "Remarks", over ZKAR.
Element headerRemarksTab(const RemarksControls& names, std::string listTip = {});
/// "Additional Remarks", over ZKAD.
Element lineRemarksTab(const RemarksControls& names = lineRemarksControls());

}  // namespace stock
