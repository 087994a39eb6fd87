#pragma once

#include "src/adjustment/price_list.h"
#include "src/document/line/completion.h"
#include "src/document/line/item.h"
#include "src/document/line/last_used.h"
#include "src/document/line/location.h"

namespace stock {

/// Where the line forms of debit and credit adjustments differ.
struct AdjustmentLine {
    PriceListTerms priceList;
    LastUsed& lastUsed;
    /// The length of the picture of a price with four places.
    int finePriceLength;
    std::vector<ItemCheck> itemChecks;
    void (*locationList)();
    std::vector<LocationCheck> locationChecks;
    /// The panel for a line that is in lot mode.
    std::function<LotPanel&()> lots;
    /// Before the line is valued at its new location.
    Rule locationAccepted = [] {};
    /// What locationAccepted asks the database of the location with this id.
    LocationCheck::Reads locationAcceptedReads;
    /// After the line has been valued.
    Rule quantityAccepted = [] {};
    /// For OK, on a line that may go without a quantity and has none.
    Rule valueOnlyCheck = [] {};
};

/// Makes the form that of an adjustment line, all but its lot panels.
void addAdjustmentRules(LineForm& form, AdjustmentLine line);

}  // namespace stock
