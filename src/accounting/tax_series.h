#pragma once

// The upkeep of the series from which tax invoices are numbered, one for each entity and branch.
namespace stock {

/// Lists the series; asked to select, it picks one into ZKTAXINVOICENO.
void TZK_INTAXINVOICENO();
/// Inserts, changes, deletes or shows the series in ZKTAXINVOICENO.
void FZK_INTAXINVOICENO();
/// The same for the transaction type in ZK_INTAXINVOICESET, under the series in ZKTAXINVOICENO.
void FTZK_INTAXINVOICESET();

}  // namespace stock
