#pragma once

#include "src/document/header/header_form.h"

namespace stock {

/// A new document's number: typed and unique where its type says so, else drawn when it is saved.
void addNumbering(HeaderForm& form);

}  // namespace stock
