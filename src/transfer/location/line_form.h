#pragma once

namespace stock {

/// The form of a location transfer's line.
/// The header stands in INT4 and, unless the request is to insert, the line in INT2.
void FLOCTRANSFERDTL();

}  // namespace stock
