/*
 * Reads a report file from top to bottom, section by section, into parameters, queries, templates
 * and style. Order matters: a query can use only the parameters and link only to the queries above
 * it, and a template knows only the names read before it. Style sections add up, while a later
 * body or footer replaces the one before. The first faulty section ends the reading.
 */
#include "platform/report/report_file.h"

#include <algorithm>
#include <sstream>

#include "platform/database/storable.h"
#include "platform/runtime/text.h"

namespace stock::report {
namespace {

constexpr std::size_t mostQueries = 32;

/// A line in square brackets, and the lines up to the next.
struct Section {
    std::vector<std::string> heading;
    int line = 0;
    std::string text;
};

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// What stands before the first is a comment.
std::vector<Section> sectionsOf(std::string_view text) {
    std::vector<Section> sections;
    int number = 0;
    for (const std::string& line : split(wellFormed(text), '\n')) {
        ++number;
        // The bracket must be the line's first character, so an indented "[x]" stays text; blanks
        // after the closing one do no harm.
        if (const std::string bare = trimmed(line); line.starts_with('[') && bare.ends_with(']'))
            sections.push_back({wordsOf(bare.substr(1, bare.size() - 2)), number});
        else if (!sections.empty())
            sections.back().text += line + '\n';
    }
    return sections;
}

Status readParameters(const std::string& text, Parameters& parameters) {
    static const std::map<std::string, Value> blanks{
        {"text", ""}, {"integer", 0}, {"decimal", Decimal()}, {"date", Date()}};
    for (const std::string& line : split(text, '\n')) {
        // Only the first "=" divides the line, so a default may contain others. Without one,
        // substr takes the whole line.
        const std::size_t equals = line.find('=');
        const std::vector<std::string> words = wordsOf(line.substr(0, equals));
        if (words.empty() || words[0].starts_with("--")) continue;
        // The name is compared without case, so "Site" and "site" cannot both be declared.
        if (words.size() != 2 || !blanks.contains(words[1]) || parameterNamed(parameters, words[0]))
            return Error{"A parameter needs a name of its own and one of the types text, integer, decimal and date."};
        const Value& blank = blanks.at(words[1]);
        // "Sys integer = 5" gives the words Sys and integer, and the text 5 is converted to the
        // type of the integer blank.
        parameters[words[0]] =
            equals == std::string::npos ? blank : Value(trimmed(line.substr(equals + 1))).convertedTo(blank.type());
    }
    return {};
}

// Gives an index and not a pointer, because the lists move in memory as more are added. Unlike
// parameters, these names must match in case.
template <class Named>
Result<std::size_t> placeOf(const std::vector<Named>& all, const std::string& name) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end()) return Error{name + " is not known there."};
    return static_cast<std::size_t>(found - all.begin());
}

Status readQuery(const Section& section, ReportFile& file) {
    const std::vector<std::string>& words = section.heading;
    // In "query Lines under Header by Sys" word 1 is the new query, word 3 its parent and word 5
    // the column.
    const bool isLinked = words.size() == 6 && words[2] == "under" && words[4] == "by";
    if (words.size() != 2 && !isLinked) return Error{"Write [query Name] or [query Name under Other by Column]."};
    if (placeOf(file.lists, words[1])) return Error{"Another query has this name."};
    if (file.lists.size() == mostQueries) return Error{"There are too many queries."};
    TRY_VALUE(query, Query::parse(section.text, file.parameters));
    List list{words[1], std::move(query)};
    if (isLinked) {
        // Only queries already read are searched, and the new one is not yet among them, so links
        // cannot form a circle. The column must have the same name in both queries.
        TRY_VALUE(parent, placeOf(file.lists, words[3]));
        TRY_VALUE(parentColumn, placeOf(file.lists[parent].query.columns(), words[5]));
        TRY_VALUE(column, placeOf(list.query.columns(), words[5]));
        list.link = {parent, parentColumn, column};
    }
    file.lists.push_back(std::move(list));
    return {};
}

Status readMarkup(const std::string& text, const ReportFile& file, Markup& target) {
    // The columns of all queries go into one set, so this check does not tell which query a field
    // comes from.
    Vocabulary known{.fields = {"Title"}};
    for (const auto& [name, value] : file.parameters) known.fields.insert(name);
    for (const List& list : file.lists) {
        known.lists.insert(list.name);
        for (const Column& column : list.query.columns()) known.fields.insert(column.name);
    }
    TRY_VALUE(markup, Markup::parse(text, known));
    target = std::move(markup);
    return {};
}

Status read(const Section& section, ReportFile& file) {
    const std::string kind = section.heading.empty() ? "" : section.heading.front();
    if (kind == "parameters") return readParameters(section.text, file.parameters);
    if (kind == "query") return readQuery(section, file);
    if (kind == "body") return readMarkup(section.text, file, file.body);
    if (kind == "footer") return readMarkup(section.text, file, file.footer);
    if (kind != "style") return Error{"The sections are parameters, query, style, body and footer."};
    file.style += section.text;
    return {};
}

}  // namespace

Result<ReportFile> ReportFile::parse(std::string_view text) {
    ReportFile file;
    bool hasBody = false;
    for (const Section& section : sectionsOf(text)) {
        if (const Status understood = read(section, file); !understood)
            return Error{"In the section at line " + std::to_string(section.line) + ": " + understood.error().message};
        // The heading has a first word here, since read has refused an empty one.
        hasBody = hasBody || section.heading.front() == "body";
    }
    if (file.lists.empty() || !hasBody) return Error{"A report file needs a [query] and a [body]."};
    return file;
}

}  // namespace stock::report
