#pragma once

// The pick lists of transfers. They work for the header in INTRANSHDR and the line in INTRANSDTL.
namespace stock {

// Each picks a location into INLOCATION. With `NonConsignment` 1 no consignment warehouse is offered.

/// The header's From or To location.
void SELECTLOCATION_TRF(int NonConsignment);
/// The line's own To location; its Lot button is for the item in INITEM.
void SELECTLOCATION_TRF2(int NonConsignment);
/// The line's From location: reads the line's item into INITEM and opens one of the next two lists.
void IN_CHOOSE_LOCATIONTRF();
/// Where the item has a balance, with its orders and net stock.
void SELECTLOCATION_ITEMBALTRF();
/// The same with the quantity on hand alone.
void SELECTLOCATION_ITEMBALTRF_NC();

// Each picks into INITEM an item that has a balance at the line's From location. With `StockOnly` 1 it must also be in
// stock there, unless the location allows minus.

/// Opens one of the next two lists, by the user's entry mode.
void IN_CHOOSE_ITEMTRF(int StockOnly);
/// By item id.
void SELECTITEM_ITEMBAL(int StockOnly);
/// With the barcode first.
void SELECTITEM_ITEMBALBC(int StockOnly);

/// Picks an outstanding line of the sales or work orders that the document's type serves into VSO_OUTSTANDING20.
void SELECTNO_OUTSTANDSO20();

/// Picks a customer into ARCUSTOMER, blocked or not.
void SELECTCUSTOMER_TRF();

}  // namespace stock
