/*
 * Turns a report template and its data into HTML. Parsing checks each tag against the vocabulary
 * and records how long the sections are; filling hands the text to the mustache engine, which asks
 * Lookup for each name. Lookup follows the engine in and out of rows and keeps a running count of
 * work that those lengths feed. Output is returned only if the engine is content, the work stayed
 * within its limit and the table spans are modest.
 */
#include "platform/report/markup.h"

#include <algorithm>
#include <kainjow/mustache.hpp>

#include "platform/runtime/language.h"
#include "platform/runtime/text.h"

namespace stock::report {
namespace {

namespace mustache = kainjow::mustache;

constexpr std::size_t deepestSection = 16;
constexpr std::size_t mostSpanDigits = 2;
/// In characters of template and of values, each counted as often as it is used.
constexpr std::size_t mostWork = std::size_t{32} * 1024 * 1024;

bool isPhrase(std::string_view name) { return name.size() > 1 && name.starts_with('"') && name.ends_with('"'); }
bool isTest(std::string_view name) { return name.ends_with('?'); }
std::string testedBy(std::string_view name) { return std::string(name.substr(0, name.size() - 1)); }

// Escaping must come first, or the inserted breaks would be escaped as well. Dropping the carriage
// return makes a Windows line end give one break.
std::string escaped(const std::string& text) {
    std::string html;
    for (const char c : mustache::html_escape(text)) {
        if (c == '\n')
            html += "<br>";
        else if (c != '\r')
            html += c;
    }
    return html;
}

/// The output makes room for every spanned cell as soon as it reads the table.
Status needsModestSpans(std::string_view html) {
    // The views below point into this copy, so it has to outlive the loop. Folding lets COLSPAN
    // match too.
    const std::string folded = lower(html);
    for (std::size_t at = 0; (at = folded.find('<', at)) != std::string::npos; ++at) {
        const std::string_view rest = std::string_view(folded).substr(at + 1);
        const std::string_view tag = rest.substr(0, rest.find_first_of("<>"));
        for (const std::string_view attribute : {"colspan", "rowspan"}) {
            // If the attribute is absent, the search starts at npos and finds nothing, so the tag
            // passes. The count is of digits: colspan="99" passes, while "100" and also "007" are
            // refused.
            const std::size_t digits = tag.find_first_of("0123456789", tag.find(attribute));
            if (digits == std::string_view::npos) continue;
            const std::string_view span = tag.substr(digits, tag.find_first_not_of("0123456789", digits) - digits);
            if (span.size() > mostSpanDigits) return Error{"A cell spans too many others."};
        }
    }
    return {};
}

/// Looks names up from the innermost row outwards, and answers none once the work allowed is used up.
class Lookup : public mustache::basic_context<std::string> {
public:
    Lookup(const Scope& report, const std::map<std::string, std::size_t>& sectionLengths)
        : sectionLengths_(sectionLengths), scopes_{&report} {}

    bool exhausted() const { return work_ > mostWork; }

    void push(const mustache::data* entered) override {
        const auto row = rows_.find(entered);
        // What the engine enters need not be a row: a test such as {{#Name?}} enters the shared
        // yes_. Repeating the current scope then keeps names resolving as before and gives pop()
        // something to remove.
        scopes_.push_back(row == rows_.end() ? scopes_.back() : row->second);
    }
    void pop() override { scopes_.pop_back(); }
    const mustache::data* get_partial(const std::string&) const override { return nullptr; }

    const mustache::data* get(const std::string& name) const override {
        // The engine goes on to the end of its current loops, but with nothing more to insert or
        // enter. fill() turns this state into an error.
        if (exhausted()) return nullptr;
        if (isPhrase(name)) return text(translated(name.substr(1, name.size() - 2)));
        const bool tests = isTest(name);
        const std::string sought = tests ? testedBy(name) : name;
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            // The innermost scope that has the name decides, and a field comes before a list
            // there. A blank field in a row thus tests false even if the report has a filled one
            // of the same name.
            if (const auto field = (*scope)->fields.find(sought); field != (*scope)->fields.end())
                return tests ? truth(!field->second.blank) : text(field->second.shown);
            if (const auto list = (*scope)->lists.find(sought); list != (*scope)->lists.end())
                return tests ? truth(!list->second->empty()) : section(name, *list->second);
        }
        return nullptr;
    }

private:
    const mustache::data* truth(bool holds) const { return holds ? &yes_ : nullptr; }

    const mustache::data* text(const std::string& shown) const {
        work_ += shown.size();
        // There is a single slot, so the pointer serves only until the next value is looked up.
        return &(text_ = mustache::data(shown));
    }

    /// A loop cannot be stopped, so all its rounds are paid for before it starts. A list that is named only where a
    /// value stands, since a column has its name, shows nothing there, as any list does.
    const mustache::data* section(const std::string& name, const std::vector<Scope>& rows) const {
        const auto length = sectionLengths_.find(name);
        if (length == sectionLengths_.end()) return nullptr;
        // For example, 2000 rows of a section 500 characters long cost 1,000,000. A nested list is
        // charged again each time an outer row enters it.
        work_ += rows.size() * length->second;
        if (exhausted()) return nullptr;
        // Keyed by the address of the rows, so a list entered repeatedly is built into the map
        // once. The Scope data must stay in place while the Lookup exists.
        const auto [entry, isNew] = sections_.try_emplace(&rows, mustache::list(rows.size(), yes_));
        // Map entries do not move and the list is not changed afterwards, so the addresses of its
        // elements can serve as keys for push().
        for (std::size_t at = 0; isNew && at < rows.size(); ++at) rows_[&entry->second.list_value()[at]] = &rows[at];
        return &entry->second;
    }

    const std::map<std::string, std::size_t>& sectionLengths_;
    std::vector<const Scope*> scopes_;
    const mustache::data yes_{true};
    mutable mustache::data text_;
    /// For each list that was entered, a stand-in for every row; and the row that each stands for.
    mutable std::map<const std::vector<Scope>*, mustache::data> sections_;
    mutable std::map<const mustache::data*, const Scope*> rows_;
    mutable std::size_t work_ = 0;
};

/// Only values and sections: a raw value, a partial or another delimiter would let a document's text become markup.
bool isKnown(char sigil, const std::string& name, const Vocabulary& known) {
    // Other sigils are still part of the name at this point: {{&Name}} arrives as "&Name", which
    // is not in the vocabulary unless a field is really called that.
    if (sigil != '#' && sigil != '^' && sigil != '/') return isPhrase(name) || known.fields.contains(name);
    if (!isTest(name)) return known.lists.contains(name);
    return known.fields.contains(testedBy(name)) || known.lists.contains(testedBy(name));
}

}  // namespace

// Walks the tags from left to right with a stack of open sections, each with the position just
// after its opening braces. A closing tag must match the top of the stack, so crossed sections are
// refused.
Result<Markup> Markup::parse(std::string text, const Vocabulary& known) {
    Markup markup;
    std::vector<std::pair<std::string, std::size_t>> open;
    for (std::size_t at = 0; (at = text.find("{{", at)) != std::string::npos;) {
        const std::size_t start = at + 2;
        at = text.find("}}", start);
        if (at == std::string::npos) return Error{"A {{ is not closed."};
        const std::string tag = trimmed(std::string_view(text).substr(start, at - start));
        const char sigil = tag.empty() ? ' ' : tag.front();
        if (sigil == '!') continue;
        const bool opens = sigil == '#' || sigil == '^';
        const std::string name = opens || sigil == '/' ? trimmed(tag.substr(1)) : tag;
        if (!isKnown(sigil, name, known)) return Error{"{{" + cut(tag, 40) + "}} names nothing that can stand there."};
        if (opens) open.emplace_back(name, start);
        // Checked right after the push: sixteen open sections pass, the seventeenth is refused.
        if (open.size() > deepestSection) return Error{"Sections are nested too deeply."};
        if (sigil != '/') continue;
        if (open.empty() || open.back().first != name) return Error{"{{" + tag + "}} closes no section."};
        // The length includes the inside of both tags: for {{#L}}ab{{/L}} it is 12 - 2 = 10, so
        // even an empty section costs something per row. When a name has several sections, the
        // longest counts for all.
        markup.sectionLengths_[name] = std::max(markup.sectionLengths_[name], at - open.back().second);
        open.pop_back();
    }
    if (!open.empty()) return Error{"The section " + open.back().first + " is not closed."};
    markup.text_ = std::move(text);
    return markup;
}

Result<std::string> Markup::fill(const Scope& report) const {
    mustache::mustache engine(text_);
    engine.set_custom_escape(escaped);
    Lookup lookup(report, sectionLengths_);
    std::string html = engine.render(lookup);
    if (!engine.is_valid()) return Error{engine.error_message()};
    // Rendering past the limit still ends normally, only with gaps, so without this test a cut
    // report would pass for a whole one.
    if (lookup.exhausted()) return Error{"The report is too long."};
    TRY(needsModestSpans(html));
    return html;
}

}  // namespace stock::report
