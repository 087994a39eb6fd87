#pragma once

#include "src/document/line/form.h"

namespace stock {

/// The tabs that every line form has: extra fields, FIFO/LIFO layers and remarks, each under its rights.
void addSideTabs(LineForm& form);

}  // namespace stock
