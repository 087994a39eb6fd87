#include "platform/routines/routines.h"

namespace stock {

void installRoutines() {}

}  // namespace stock
