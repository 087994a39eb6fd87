#pragma once

#include "src/windows/header_parts.h"

namespace stock {

/// A tax-invoice number of the current form, 010.001-17.00000123, piece by piece.
struct TaxNumberParts {
    std::string TAXTRCODE_;
    std::string TAXNUMBER_;  ///< The status digit.
    std::string BRANCHCODE_;
    std::string TAXYEAR_;
    std::string TAXSEQUENCE_;
};

struct TransferShown : HeaderShown {
    std::string LOCDESC1;
    std::string LOCDESC2;
    std::string PRICESTR;
    TaxNumberParts taxNumber;
    Fixed<2> TOTALPRICE;

    // Of the location transfer alone.
    Fixed<2> CLREMAIN;
    int COPYCS = 0;
    std::string MULTILOCATION;
};

HeaderWindow locationTransferHeaderWindow(TransferShown& shown);
HeaderWindow interSiteTransferHeaderWindow(TransferShown& shown);
HeaderWindow interSiteReceiptHeaderWindow(TransferShown& shown);

}  // namespace stock
