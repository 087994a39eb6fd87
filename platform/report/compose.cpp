// From a report file and the database to a printout.
#include <chrono>

#include "platform/report/report_file.h"
#include "platform/runtime/text.h"

namespace stock::report {
namespace {

constexpr auto patience = std::chrono::seconds(30);

using Rows = std::vector<ResultRow>;
/// A list's rows by the value that links them to their parent; all under "" when there is no link.
using Groups = std::map<std::string, std::vector<Scope>>;

Result<std::vector<Rows>> readLists(ReportFile& file) {
    std::vector<Rows> answers;
    TRY(db().onlyReading(patience, [&]() -> Status {
        for (const List& list : file.lists) {
            Result<Rows> rows = list.query.run(file.parameters);
            if (!rows) return Error{"In the query " + list.name + ": " + rows.error().message};
            answers.push_back(std::move(*rows));
        }
        return {};
    }));
    return answers;
}

std::string keyOf(const Value& value) { return lower(value.asText()); }

/// A list comes after its parent, so going backwards finds every child complete.
std::vector<Groups> groupLists(const std::vector<List>& lists, const std::vector<Rows>& answers) {
    std::vector<Groups> groups(lists.size());
    for (std::size_t at = lists.size(); at-- > 0;) {
        const List& list = lists[at];
        for (const ResultRow& row : answers[at]) {
            Scope& scope = groups[at][list.link ? keyOf(row[list.link->column]) : ""].emplace_back();
            const Value* value = row.data();
            for (const Column& column : list.query.columns()) {
                scope.fields[column.name] = {column.format(*value), value->isBlank()};
                ++value;
            }
            for (std::size_t child = at + 1; child < lists.size(); ++child)
                if (const auto& link = lists[child].link; link && link->parent == at)
                    scope.lists[lists[child].name] = &groups[child][keyOf(row[link->parentColumn])];
        }
    }
    return groups;
}

std::string shown(const Value& parameter) {
    return parameter.type() == Type::Date ? shownDate(parameter.asDate()) : parameter.asText();
}

}  // namespace

Result<Printout> compose(ReportFile& file, std::string title) {
    TRY_VALUE(answers, readLists(file));
    if (answers.front().empty()) return refused("There is nothing to print.");
    std::vector<Groups> groups = groupLists(file.lists, answers);

    Scope report{.fields = {{"Title", {title, title.empty()}}}};
    for (const auto& [name, value] : file.parameters) report.fields[name] = {shown(value), value.isBlank()};
    for (std::size_t at = 0; at < file.lists.size(); ++at)
        if (!file.lists[at].link) report.lists[file.lists[at].name] = &groups[at][""];

    // The first column of the first query tells one printout from another.
    const std::string subject = file.lists.front().query.columns().front().format(answers.front().front().front());
    TRY_VALUE(body, file.body.fill(report));
    TRY_VALUE(footer, file.footer.fill(report));
    return Printout{trimmed(title + " " + subject), file.style, std::move(body), std::move(footer)};
}

}  // namespace stock::report
