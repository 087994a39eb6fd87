/*
 * Fills a drop-down control from a table and ties the chosen row to a stored field. refresh()
 * turns the ranges into an SQL condition and refills when something changed; fill() reads the
 * rows, passes them through the filter expression and builds the choices alongside the values they
 * stand for. showStored() goes from the stored field to the control and takeChoice() the other
 * way, both by the row number that those two lists share.
 */
#include "platform/host/drop_list.h"

#include "platform/runtime/error_handler.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

/// Puts the buffers back as they were.
class Detour {
public:
    explicit Detour(const std::vector<FILEMANAGER*>& files) {
        for (FILEMANAGER* file : files) held_.emplace_back(file, file->snapshot());
    }
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour() {
        // Being a destructor, this also runs when the filter fails halfway and TRY_VALUE returns
        // early.
        for (const auto& [file, snapshot] : held_) file->restore(snapshot);
    }

private:
    std::vector<std::pair<FILEMANAGER*, FILEMANAGER::Snapshot>> held_;
};

}  // namespace

FILEDROPCLASS::FILEDROPCLASS(WINDOWMANAGER& window, std::string_view control, FILEMANAGER& file, FieldRef shown)
    : control_(window[control]),
      source_(file),
      files_{&file},
      order_(file.layout().primaryKey),
      shown_(shown),
      ofRow_(shown),
      stored_(control_.traits().field) {
    window.on(Stage::Open, [this, &window] {
        // `stored_` is looked at when the window opens, not at construction, because
        // AddUpdateField() may have replaced it in between.
        if (window.isForm() && window.onlyShows() && ownerOf(stored_)) control_.setReadOnly(true);
        Reset();
    });
    window.on(Stage::Reset, [this, &window] { Reset(window.resetIsForced()); });
    window.onFirst(EventKind::Accepted, control, [this, &window] { takeChoice(window.event().number); });
}

void FILEDROPCLASS::AddUpdateField(FieldRef ofRow, FieldRef stored) {
    ofRow_ = ofRow;
    stored_ = stored;
}

void FILEDROPCLASS::AddRelation(FILEMANAGER& file, Sql on) {
    files_.push_back(&file);
    source_.join(file, [on = std::move(on)] { return on; });
    source_.wantAll(file);
}

void FILEDROPCLASS::AddRange(FieldRef ofRow, FieldRef limit) { ranges_.emplace_back(ofRow, limit); }

void FILEDROPCLASS::SetFilter(std::string expression, Bindings names) {
    filter_ = std::move(expression);
    names_ = std::move(names);
    filterIsNew_ = true;
}

void FILEDROPCLASS::Reset(bool force) {
    refresh(force);
    showStored();
}

bool FILEDROPCLASS::offers(const Value& stored) {
    // Brings the choices up to date but leaves out showStored(), so asking does not change which
    // choice is shown.
    refresh(false);
    return rowOf(stored).has_value();
}

void FILEDROPCLASS::refresh(bool force) {
    Sql range;
    // The limits are read anew at each refresh. A limit field that has changed gives a different
    // condition, and restrict() reports it as new.
    for (const auto& [field, limit] : ranges_)
        range = range && sql("?=?", source_.expression(source_.want(field)), limit.get());
    const bool rangeIsNew = source_.restrict(range);
    // The exchange stands first so that it runs whatever the other two say. Placed behind them it
    // could be skipped, and the flag would cause a needless refill later.
    if (!std::exchange(filterIsNew_, false) && !rangeIsNew && !force) return;
    if (const Status filled = fill(); !filled) currentErrorHandler().report(filled.error());
}

Status FILEDROPCLASS::fill() {
    // Both lists are emptied before the read, so after a failure they are empty together rather
    // than out of step.
    control_.choices.clear();
    values_.clear();
    Sql order;
    // Joins the key columns one by one: for places a, b and c the text grows from "a" to "a, b" to
    // "a, b, c".
    for (std::size_t place : source_.placesOf(order_))
        order = order.empty() ? source_.expression(place) : sql("?, ?", order, source_.expression(place));
    TRY_VALUE(found, source_.selectKept({}, order));
    TRY_VALUE(rows, passingFilter(std::move(found)));
    for (const ResultRow& row : rows) {
        control_.choices.push_back(row[source_.want(shown_)].asText());
        values_.push_back(row[source_.want(ofRow_)]);
    }
    return {};
}

Result<std::vector<ResultRow>> FILEDROPCLASS::passingFilter(std::vector<ResultRow> rows) {
    if (filter_.empty()) return rows;
    TRY_VALUE(filter, Expression::parse(filter_));
    Bindings names = names_;
    for (const FILEMANAGER* file : files_) file->bindFields(names);

    const Detour detour(files_);
    std::vector<ResultRow> passing;
    for (ResultRow& row : rows) {
        // The names are bound to the fields of the files, so the expression sees a row only once
        // it is loaded there. This overwrites what the window holds in those buffers, hence the
        // Detour above.
        source_.load(row);
        TRY_VALUE(holds, filter.holds(names));
        if (holds) passing.push_back(std::move(row));
    }
    return passing;
}

std::optional<int> FILEDROPCLASS::rowOf(const Value& stored) const {
    for (std::size_t row = 0; row < values_.size(); ++row)
        if (sameText(values_[row].asText(), stored.asText())) return static_cast<int>(row);
    return std::nullopt;
}

void FILEDROPCLASS::showStored(bool always) {
    // When the control's own field is the stored one, it already shows the value and there is
    // nothing to carry over.
    if (stored_ == control_.traits().field) return;
    const std::optional<int> row = rowOf(stored_.get());
    std::pair<std::string, std::string> shown{stored_.get().asText(), row ? control_.choices[*row] : ""};
    // Skips the work while both the stored text and its label are as last shown. If a refill
    // changes the label or drops the row, the pair differs and the control is updated.
    if (!always && lastShown_ == shown) return;
    lastShown_ = std::move(shown);
    if (row)
        control_.choose(*row);
    else
        control_.traits().field.clear();
}

// A posted accept names no row.
void FILEDROPCLASS::takeChoice(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= values_.size()) return;
    stored_.set(values_[row]);
    // Forced, because choosing the row that was shown last gives the same pair and would otherwise
    // be skipped.
    showStored(true);
}

}  // namespace stock
