#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/window.h"

namespace stock {

/// What is wrong with an open window although none of its rules has tripped over it: a control or list column bound to
/// a member of a record that is none of the record's columns, so that nothing reads or stores it; an Alt letter that
/// two controls in sight at once answer to; and, when `inIndonesian`, a text that stays in English although the
/// translation tables hold it, written a little otherwise. Call it on the window's own thread, while the window waits.
std::vector<std::string> faultsOf(const Window& window, bool inIndonesian);

/// The names of the window's controls.
std::set<std::string> controlNames(const Window& window);

}  // namespace stock
