#include "platform/host/globals.h"

namespace stock {

thread_local Globals GLO;

}  // namespace stock
