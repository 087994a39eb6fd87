#pragma once

#include <string>
#include <vector>

#include "platform/runtime/layout.h"

// The parts of "Select Customer" that other pick lists do not have.
namespace stock {

/// The groupings take their captions from ARTABLENAMES.
Element customerDetails(std::string& creditStatus);
std::vector<Element> customerButtons();

}  // namespace stock
