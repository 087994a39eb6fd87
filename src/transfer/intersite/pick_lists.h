#pragma once

// The pick lists of the inter-site transfer in INTRANSHDR.
namespace stock {

/// Picks an outstanding replenishment order placed on its site, up to its date, into VSO_BATCH_OUTSTANDING and
/// PSTRANSHDR.
void SELECT_RO();
/// Picks the location that it ships from into INLOCATION.
void SELECTLOCATION_TRO();
/// Picks an outstanding line of its order into VRO_OUTSTANDING.
void SELECTLINE_OUTSTANDRO();

}  // namespace stock
