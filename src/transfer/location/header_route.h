#pragma once

#include <string>

#include "src/document/header/header_form.h"
#include "src/windows/transfer_header.h"

namespace stock {

/// The From and To locations of a location transfer. A multi-location type keeps only one of them in the header and an
/// order-linked type only From; a consignment location shows the credit that it has left.
void addRoute(HeaderForm& form, TransferShown& shown);

/// Whether the header has the locations that its type keeps there.
bool hasRoute(const HeaderForm& form);
/// The rule of the From location, up to the lines gate.
Refusal takeFromLocation(HeaderForm& form, TransferShown& shown, const std::string& wanted);

}  // namespace stock
