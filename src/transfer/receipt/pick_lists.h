#pragma once

// The pick lists of the inter-site receipt in INTRANSHDR.
namespace stock {

/// Picks a transfer that was shipped to its site and entity, up to its date, into VRO_TRF2RCP and PSTRANSHDR.
void SELECT_ROT();
/// Picks an order of any site with a transfer shipped up to its date into VRO_TRF2RCP2 and PSTRANSHDR, and the first
/// such transfer into VRO_TRF2RCP.
void SELECT_ROT2();
/// Picks the location that it receives into, into INLOCATION.
void SELECTLOCATION_TROR();
/// Picks a line of its shipment that is still to be received into VROT_OUTSTANDING.
void SELECTLINE_OUTSTANDROT();

}  // namespace stock
