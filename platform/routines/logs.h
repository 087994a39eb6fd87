/*
 * Declares the writers of the two logs; each returns a Status, so a caller can tell when its row
 * was not stored.
 */
#pragma once

#include <string_view>

#include "platform/runtime/result.h"

namespace stock {

Status logException(int severity, std::string_view text, std::string_view app, std::string_view category,
                    std::string_view operation);
Status logDeletion(std::string_view app, int transCode, std::string_view trType, std::string_view trNo,
                   std::string_view login);

}  // namespace stock
