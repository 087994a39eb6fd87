#pragma once

#include "src/document/header/header_form.h"

namespace stock {

/// The open project that a type may ask for. It is fixed once the document has lines or has been saved.
void addProject(HeaderForm& form);
/// Whether the document has the project that its type asks for.
bool hasProject(const HeaderForm& form);

}  // namespace stock
