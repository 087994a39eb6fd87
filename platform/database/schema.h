#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/database/catalogue.h"

namespace stock {

/// Raise it with every change to schema/*.sql that a database in use would not have.
inline constexpr int schemaVersion = 5;

struct SchemaFile {
    std::string_view name;
    std::string_view text;
};

/// The files of schema/ in the order of their names. The build puts them into the library.
std::span<const SchemaFile> schemaFiles();

/// The tables and functions of those files.
std::shared_ptr<const dialect::Catalogue> schemaCatalogue();

}  // namespace stock
