#pragma once

#include "platform/runtime/message.h"

// What a transfer in the header buffer must meet to be approved, besides the checks of every document.
namespace stock {

/// A lot item that enters a lot location from one without lots has a companion line of the same quantity.
Refusal needsSoundLotLinks();
/// A type that is linked to a tax series of the document's entity needs a tax customer, a price list and terms.
Refusal needsTaxInformation();

}  // namespace stock
