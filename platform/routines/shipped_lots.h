#pragma once

#include "platform/routines/line_filler.h"

namespace stock {

/// Replaces the lots of a receipt line by those of the shipped line that no other receipt line has taken, with their
/// detail ids, up to what is outstanding and in transit. A line for which no lot is left keeps its quantity.
Status takeShippedLots(LineFiller& receiving, std::string_view shipmentNo, int shippedLineNo);

}  // namespace stock
