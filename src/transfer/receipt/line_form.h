#pragma once

namespace stock {

/// The form of an inter-site receipt's line, which serves one line of the header's shipment.
/// The header stands in INT4 and, unless the request is to insert, the line in INT2.
void FRORECEIPTDTL();

}  // namespace stock
