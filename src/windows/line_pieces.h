#pragma once

#include "src/windows/line_windows.h"

// What the windows of the line forms are made of.
namespace stock {

/// How wide an entry for a quantity or an amount is drawn.
inline constexpr int numberWidth = 18;

// Rows for a Form.

/// The item entry, and the barcode entry that takes its place when lines are scanned.
Element itemRows(const LineWindow& names);
Element descriptionRows(LineVariables& shown);
Element quantityRows(LineVariables& shown);
Element remarksRow();
Element allowMinusLabel();

/// A lot list with the details of its highlighted lot beside it.
Element lotLists(const LotControls& names);
/// The same in a group that starts hidden.
Element lotGroup(const LotControls& names);
Element lotCaption();

/// The sheet and the buttons below it. `lotTabs` follow the Volume tab; `note` stands beside the buttons.
Element lineSheet(const LineWindow& names, Elements general, Elements lotTabs = {}, Element note = {});

/// The names of a window's first and second lot list where it has two.
LotControls firstLots(const char* holder);
LotControls secondLots(const char* holder);

}  // namespace stock
