#pragma once

#include "platform/runtime/message.h"

namespace stock {

/// For posting: no line of the document in the header buffer took more than its location held. The companions of
/// transfer lines do not count.
Refusal needsNoMinusLines();

}  // namespace stock
