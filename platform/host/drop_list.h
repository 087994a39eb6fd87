#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/list_source.h"
#include "platform/host/window_manager.h"

namespace stock {

/// Fills a drop list from a file, and copies a field of the chosen row into the form's record.
///
///   FILEDROPCLASS entities(window, "?LOC:ENTITYSTR", ZKE, ZKE.EntityName);
///   entities.AddUpdateField(ZKE.EntityID, ZKT4.EntityID);
///
/// The copy is made before the window's own rules for the control run. It never chooses a row by itself, and it leaves
/// the buffers of its files as they are. It must outlive the window's Run().
class FILEDROPCLASS {
public:
    FILEDROPCLASS(WINDOWMANAGER& window, std::string_view control, FILEMANAGER& file, FieldRef shown);
    FILEDROPCLASS(const FILEDROPCLASS&) = delete;
    FILEDROPCLASS& operator=(const FILEDROPCLASS&) = delete;

    /// Needless where the control's own field is to hold the shown text.
    void AddUpdateField(FieldRef ofRow, FieldRef stored);
    /// An outer join, to at most one row: `AddRelation(ZKT, sql("ZKT.TrType=ZKTU.TrType"))`.
    void AddRelation(FILEMANAGER& file, Sql on);
    /// Only the rows whose field equals `limit`, as that stands at each Reset.
    void AddRange(FieldRef ofRow, FieldRef limit);
    /// An Expression over the `names` and the fields of the list's files ("ZKT:TransCode=5").
    void SetFilter(std::string expression, Bindings names = {});

    /// Reads the rows again if forced or if the range or the filter is another, and shows the row that the stored
    /// field names, or none. The window's Reset does this for every drop list. A text that a rule has put in the
    /// control's field in place of the row's (a price list by its description) stays while the stored value and the
    /// text of its row are the ones last shown.
    void Reset(bool force = false);
    /// Whether a row has this stored value.
    bool offers(const Value& stored);

private:
    void refresh(bool force);
    Status fill();
    Result<std::vector<ResultRow>> passingFilter(std::vector<ResultRow> rows);
    std::optional<int> rowOf(const Value& stored) const;
    void showStored(bool always = false);
    void takeChoice(int row);

    Control& control_;
    ListSource source_;
    std::vector<FILEMANAGER*> files_;
    TableKey order_;
    FieldRef shown_;
    FieldRef ofRow_;
    FieldRef stored_;
    std::vector<std::pair<FieldRef, FieldRef>> ranges_;
    std::string filter_;
    Bindings names_;
    bool filterIsNew_ = false;
    /// The stored value of each of the control's choices.
    std::vector<Value> values_;
    /// The stored value and the text of its row when the control last showed it; none before it first did.
    std::optional<std::pair<std::string, std::string>> lastShown_;
};

}  // namespace stock
