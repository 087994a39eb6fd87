#pragma once

#include <string>
#include <vector>

#include "platform/runtime/layout.h"
#include "src/windows/extra_fields.h"
#include "src/windows/remarks.h"

// What the header windows of all five kinds are made of.
namespace stock {

/// What a header form shows besides its record.
struct HeaderShown {
    std::string TRTYPE;  ///< The description of the chosen type.
    std::string ENTITYSTR;
    int IMMEDIATEAPPROVE = 0;
    double STDRATECOM = 0;  ///< The standard rate of the exchange-rate period; 0 while there is none.
    double CURRRATECOM = 0;
};

/// A header's window, and what its rules need to know of it.
struct HeaderWindow {
    WindowDefinition definition;
    ExtraFieldTable extraFields;
    RemarksControls remarks;
    /// Of the lines list.
    std::vector<FieldRef> quantityColumns;
    std::vector<FieldRef> priceColumns;
};

/// What a kind puts into the frame that all header windows have.
struct HeaderContent {
    std::string title;
    /// The two halves of the ID tab.
    Element identity;
    Element particulars;
    /// Follows the ID tab.
    Element ownTab;
    ExtraFieldTable extraFields;
    RemarksControls remarks;
    std::string characteristicsCaption = "Approval Characteristics";
    /// Of the lines, approvers and remarks lists.
    std::string listTip;

    std::vector<ListColumn> lineColumns;
    std::vector<FieldRef> quantityColumns;
    std::vector<FieldRef> priceColumns;
    /// Beside the buttons of the lines list.
    Element ownButton;
    Element otherReference;
    /// A Form.
    Element totals;
    std::string immediateCaption = "Immediate Approve";
};

HeaderWindow headerWindow(HeaderShown& shown, HeaderContent content);

Element dateEntry();
Element timeEntry();
Element typeField(HeaderShown& shown);
Element numberField();
Element otherReferenceEntry();

}  // namespace stock
