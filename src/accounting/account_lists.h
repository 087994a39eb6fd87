#pragma once

// The pick lists of ledger accounts. Blocked accounts are never offered.
namespace stock {

/// Picks an account of the user's entities into GLCOA.
void SELECTCOAID();

/// Picks a contra account into INRP_CONTRAACCLIST and GLCOA. An account that stands in two lists is offered twice.
void SELECT_CONTRAACCLIST();

/// The orders in which the contra accounts can open.
namespace ContraSort {
inline constexpr int Code = 1;
inline constexpr int AccountId = 2;
inline constexpr int Description = 3;
}  // namespace ContraSort

/// The same for the adjustment in INTRANSHDR: only the lists open to the login, and no system account that the kind may
/// not use. Unless `NoPreset`, it opens in the order of `SortColumn`, searching for the header's account id in that
/// order and for the Code in the INRP_CONTRAACCLIST buffer in any other.
void SELECT_CONTRAACCLIST_FILTER(int SortColumn, int NoPreset);

}  // namespace stock
