#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/result.h"

namespace stock::report {

/// What a template sees of one row, or of the report as a whole.
struct Scope {
    struct Field {
        /// Plain text.
        std::string shown;
        bool blank = false;
    };
    std::map<std::string, Field> fields;
    /// The rows of the queries under it, which belong to whoever made the scope.
    std::map<std::string, const std::vector<Scope>*> lists;
};

/// The names that a template may use.
struct Vocabulary {
    std::set<std::string> fields;
    std::set<std::string> lists;
};

/// A Mustache template of HTML, in which no value can become markup and which takes bounded time and room.
class Markup {
public:
    static Result<Markup> parse(std::string text, const Vocabulary& known);
    Result<std::string> fill(const Scope& report) const;

private:
    std::string text_;
    /// By name, the most characters between a section's two tags.
    std::map<std::string, std::size_t> sectionLengths_;
};

}  // namespace stock::report
