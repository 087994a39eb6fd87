#pragma once

#include "platform/runtime/message.h"

namespace stock {

/// Whether a box tells of a failure of the program rather than of a rule that says no, in either language: a statement,
/// file or connection that failed ("File Error"), a window ended by a failed read or a fault in its own definition (a
/// halt's "Error"), a box with no text, or the text of a database driver, of the statement layer or of an exception
/// under any title, as a step's untitled box shows it. The warnings and stops that rules give, and the errors of a
/// company's expressions and report files, are refusals. One rule, an item that the document's trailer type or project
/// does not take, shares the halt's title; a test that can meet it reads that box itself.
bool isFailure(const Message& box);

}  // namespace stock
