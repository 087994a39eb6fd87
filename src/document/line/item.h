#pragma once

#include "src/document/line/form.h"

// A line's item: what the form shows of it, and its entry by id or by barcode.
namespace stock {

/// Judges an item that is to replace the accepted one. An item that does not exist comes as an empty record.
using ItemCheck = std::function<Refusal(LineForm& form, const INITEM& chosen)>;

struct ItemEntry {
    void (*pickList)();
    std::vector<ItemCheck> checks;
    /// Runs when the item has passed, the old item's lots are gone and takeItem() has run.
    Rule accepted;
    /// What the checks and `accepted` ask of an item with this id, to be read with the item (ReadAhead).
    std::function<std::vector<Database::Query>(const std::string& itemId)> reads;
};

/// Shows the item of a stored line, forgets it for a new one, and lays the entries out for the entry mode.
void addItem(LineForm& form);
/// Lets the user type, scan or pick the item of a new line.
void addItemEntry(LineForm& form, ItemEntry entry);
/// Closes the item entry, the barcode entry and their lookups.
void lockItemEntry(LineForm& form);

/// Makes the item the line's and the accepted one, with its description, barcode and own unit.
void takeItem(LineForm& form, const INITEM& item);
/// The line has no item any more.
void forgetItem(LineForm& form);

/// Whether it exists and is not blocked.
bool isUsable(const INITEM& item);
inline constexpr const char* itemNotUsable = "Item is not found in Item master or is blocked";

}  // namespace stock
