#pragma once

#include <string>

#include "src/document/header/header_form.h"

namespace stock {

struct TypeRules {
    /// Which types are of the kind, as drop-list filters: for a new document and for a stored one.
    std::string offered;
    std::string stored;
    /// A type without an entity leaves the document with the user's own: as the default type, and as a chosen one.
    bool defaultFallsBack = false;
    bool choiceFallsBack = false;
    /// The entity list holds the entities granted to the login, not those of its range.
    bool offersGrantedEntities = false;
};

/// The transaction type and the entity, which follows the type unless the user is to choose it. Neither changes once
/// the document has lines.
void addTypeAndEntity(HeaderForm& form, TypeRules rules);

}  // namespace stock
