#pragma once

#include <string>
#include <vector>

#include "src/windows/extra_fields.h"
#include "src/windows/remarks.h"

// The windows of the five line forms.
namespace stock {

/// What a line form shows besides the line.
struct LineVariables {
    /// The unit of Qty: the item's inventory unit, or its volume unit.
    std::string QTY_UNIT;
    std::string Unit2;
    /// The descriptions of LocationID and LocationID2.
    std::string LOCDESC1;
    std::string LOCDESC2;
    std::string USERDEFINEDLABEL;
    std::string USERDEFINEDDESC;
    Decimal4 stockOnHand;
    /// What the order or shipment has outstanding for this line, in the inventory unit.
    Decimal4 RO_STOCK;
};

/// The names of a list and its buttons.
struct ListControls {
    const char* list;
    const char* insert;
    const char* change;
    const char* remove;
};

/// The names of a lot list and of the list of the highlighted lot's details.
struct LotControls {
    /// The group or tab that holds both.
    const char* holder;
    ListControls lots;
    const char* insertGroup;
    const char* changeGroup;
    const char* deleteGroup;
    const char* detailGroup;
    ListControls details;
};

/// A line form's window, with those names of its controls that differ from one window to the next.
struct LineWindow {
    WindowDefinition (*define)(const LineWindow& names, LineVariables& shown);
    const char* barcodeLookup;
    /// The Volume tab offers the diameter beside length, width and height.
    bool showsDiameter = false;
    /// What OK wants filled after the item, in order.
    std::vector<const char*> neededEntries;
    /// Existing lots and new ones on an adjustment; the lots that leave and those that arrive on a transfer.
    std::vector<LotControls> lots;
    const char* extraTab;
    const char* extraGroup;
    std::vector<std::string> extraLookups;
    const char* layersTab;
    const char* layersList;
    RemarksControls remarks;

    ExtraFieldTable extraFields() const;
};

extern const LineWindow debitLineWindow;
extern const LineWindow creditLineWindow;
extern const LineWindow locationTransferLineWindow;
extern const LineWindow interSiteTransferLineWindow;
extern const LineWindow interSiteReceiptLineWindow;

}  // namespace stock
