#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/host/translator.h"
#include "platform/runtime/result.h"

namespace stock {

/// The command line. A text is empty when its option was not given.
struct Options {
    std::string database;
    std::string login;
    /// The company's data file, from which a new database is to be made.
    std::string create;
    /// The company's own report files, which go before those shipped.
    std::string reports;
    Language language = Language::English;
    bool help = false;
};

/// `arguments` are those after the program's name.
Result<Options> parseOptions(std::span<const std::string_view> arguments);

/// What --help prints.
extern const std::string_view usage;

}  // namespace stock
