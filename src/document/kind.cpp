/*
 * Reads two settings of a kind from the configuration, each under a key that ends in its
 * transCode.
 */
#include "src/document/kind.h"

#include "platform/runtime/text.h"
#include "src/frame/outside_procedures.h"

namespace stock {

bool DocumentKind::usesQuickForm() const { return numberIn(GETCONFIG(key("IN_QuickForm"), "G", "G", "0")) == 1; }

bool DocumentKind::showsFourPlaces() const { return GETCONFIG(key("IN_QtyFormat"), "G", "G", "2") == "4"; }

}  // namespace stock
