#pragma once

// Each picks the location of the debit line in INTRANSDTL into INLOCATION.
namespace stock {

/// Opens one of the two lists, as the user wants stock figures or not.
void CHOOSESELECTLOCATION_DBADJ();
/// With the stock of the line's item.
void SELECTLOCATION_DBADJ();
/// Without any figure.
void SELECTLOCATION_DBADJ_NC();

}  // namespace stock
