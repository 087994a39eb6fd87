#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/markup.h"
#include "platform/report/output.h"
#include "platform/report/query.h"

namespace stock::report {

/// A query, and where its rows hang.
struct List {
    /// Under each row of an earlier list go the rows that agree with it in a column.
    struct Link {
        std::size_t parent = 0;
        std::size_t parentColumn = 0;
        std::size_t column = 0;
    };
    std::string name;
    Query query;
    std::optional<Link> link;
};

/// A report file as reports/README.md describes it.
struct ReportFile {
    /// An error names the line on which the faulty section starts.
    static Result<ReportFile> parse(std::string_view text);

    /// They start with their defaults.
    Parameters parameters;
    /// At least one.
    std::vector<List> lists;
    Markup body;
    Markup footer;
    std::string style;
};

/// Reads the database and fills the templates. It is an error when the first query finds no row.
Result<Printout> compose(ReportFile& file, std::string title);

}  // namespace stock::report
