#pragma once

// The spread of an adjustment's net amount over cost centres, once for each dimension of its contra account.
namespace stock {

/// The allocation of the stored document whose key is in INT4. It leaves INT4 as it found it.
void TINTRCC();

/// The form of the allocation line in INT7 that the working context asks for.
void CHOOSE_CC_INFORM();
/// An allocation line whose cost centre is chosen by its description.
void FINTRCC_DESC();
/// An allocation line whose cost centre is typed by its id.
void FINTRCC_ID();
/// Picks an open cost centre of the dimension in INT7, into GLC8.
void INTRCC_CCID_LKU();

/// Allocates the dimension in VCC in one pass over all its cost centres, on the work rows of ZK_InsCCIDTemp.
void FINSHOWALLCCID();

/// Picks an allocation template of the account in GLC7, into ZKC5.
void SELECTIN_ZKCCTPL();

}  // namespace stock
