#pragma once

#include "src/document/window_rights.h"
#include "src/windows/cost_centres.h"

namespace stock::allocation {

/// Works "Use Template" in the allocation: a template that is typed or picked is applied at once, whole or not at all.
void addTemplates(WINDOWMANAGER& window, const WindowRights& rights, AllocationValues& values);

}  // namespace stock::allocation
