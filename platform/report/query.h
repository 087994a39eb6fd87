#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/database.h"
#include "platform/runtime/picture.h"

namespace stock::report {

/// By the names that the report file gives them. A value never changes its type.
using Parameters = std::map<std::string, Value>;

/// The parameter of that name, whatever its case; null when there is none.
Value* parameterNamed(Parameters& parameters, std::string_view name);

struct Column {
    std::string name;
    Type type = Type::Text;
    Picture picture;
    /// Shows up to four places rather than round to those of the picture.
    bool exact = false;

    std::string format(const Value& value) const;
};

/// One select of a report file.
class Query {
public:
    static Result<Query> parse(std::string_view text, Parameters& declared);

    const std::vector<Column>& columns() const { return columns_; }
    Result<std::vector<ResultRow>> run(Parameters& parameters) const;

private:
    /// With a "?" for each parameter, and without the pictures.
    std::string statement_;
    std::vector<std::string> arguments_;
    std::vector<Column> columns_;
};

}  // namespace stock::report
