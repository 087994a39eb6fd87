#pragma once

#include "src/document/header/header_form.h"
#include "src/windows/transfer_header.h"

namespace stock {

/// Picks a cost simulation that is not dated after the document in INTRANSHDR into VBATCHCS2LOCTRF.
void SELECT_COSTSIMULATION();

/// Lets a plain transfer take its lines from a cost simulation. They are copied as soon as the header is complete,
/// unless "Do not auto-download" is ticked.
void addCostSimulation(HeaderForm& form, TransferShown& shown);

}  // namespace stock
