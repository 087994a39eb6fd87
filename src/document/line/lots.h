#pragma once

#include "src/document/line/form.h"

// The stored lots of the line in INT2.
namespace stock {

/// The condition for the rows of a table with this prefix that hang on a line number of the document.
Sql rowsOfLine(const FILEMANAGER& file, int lineNo);

/// Deletes the lots of both sides. If there were any, the line is stored in the same transaction, emptied and with
/// whatever `change` does to it. When the database refuses, nothing changes and the event is abandoned.
void removeLots(
    LineForm& form, const std::function<void()>& change = [] {});

/// Sets the line's quantities, and the amounts that they give it, to 0.
void emptyLine(const LineForm& form);

/// Whether lots that the line brought into `arrival`, under `lineNo`, were drawn on and so cannot be taken back.
bool lotsWouldGoNegative(const LineForm& form, const INLOCATION& arrival, int lineNo);
/// `changed` is "item", "location" or "order".
Message causesNegativeStock(std::string_view changed);

}  // namespace stock
