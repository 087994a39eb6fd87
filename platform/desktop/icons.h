#pragma once

#include <QIcon>

#include "platform/runtime/layout.h"
#include "platform/runtime/message.h"

// The icons are painted in code, so they are sharp at any scale. None gives the null icon.
namespace stock::desktop {

inline constexpr int smallIconSize = 16;

QIcon iconOf(Icon icon);
QIcon iconOf(MessageIcon icon);
QIcon programIcon();

}  // namespace stock::desktop
