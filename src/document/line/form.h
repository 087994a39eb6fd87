#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/globals.h"
#include "platform/host/window_manager.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "src/document/kind.h"
#include "src/document/window_rights.h"
#include "src/windows/line_windows.h"

namespace stock {

class LotPanel;

/// The constants of a kind's line form.
struct LineConstants {
    const DocumentKind& kind;
    const LineWindow& names;
    const char* accessName;
    const char* actions;
    /// The action that governs the description, as the kind's rights spell it.
    const char* descriptionAction = "Description";
    /// Not 0: the lot form opens by itself. 2: the item is entered by its barcode.
    int entryMode = 0;
    const char* titlePrefix = "";
    /// The cost columns of the layers, once withheld for want of the Price right, stay so until the form opens again.
    bool costColumnsStayWithheld = false;
    /// Whether the form tells readers outside the module the kind's transaction code on every event, as the kind's
    /// header form and browse do.
    bool writesTransCode = false;
};

/// A line's quantity as entered, and the inventory quantity that it stands for.
struct Measure {
    Decimal4 QT;
    std::string UnitID;
    Decimal4 Length_;
    Decimal4 Width_;
    Decimal4 Height;
    Decimal4 Qty;

    bool operator==(const Measure&) const = default;
};

/// An open line form: its window, and what its mechanisms have accepted so far. It primes, stores and deletes the line
/// in INT2 under the header in INT4; everything else is added to it.
///
/// A rule takes a typed item or location out of the line while it is checked, so that neither a refusal nor a failure
/// leaves a value there that was not accepted.
class LineForm : public LineConstants {
public:
    explicit LineForm(const LineConstants& constants);

    /// Before the user sees a new line: at opening, and after each save of a quick form.
    void onNewLine(const Rule& rule);
    /// Before the user sees a line that was opened for change.
    void onStoredLine(const Rule& rule);
    /// Before the user sees any line.
    void onEveryLine(const Rule& rule);

    /// Makes a part of the form that lives as long as the form does.
    template <class Part, class... Arguments>
    Part& keep(Arguments&&... arguments) {
        auto part = std::make_shared<Part>(std::forward<Arguments>(arguments)...);
        parts_.push_back(part);
        return *part;
    }

    bool isNew() const { return window.openRequest() == Request::Insert; }
    bool byBarcode() const { return entryMode == EntryBy::Barcode; }
    bool opensLotsAtOnce() const { return entryMode != 0; }
    const char* itemEntry() const { return byBarcode() ? "?INT2:BARCODE" : "?INT2:ITEMID"; }
    bool inLotMode() const { return lots != nullptr; }

    /// Makes an entry read-only and lets Tab pass it by, or takes both back.
    void setFixed(std::string_view entry, bool fixed = true);
    /// Once a change of a stored line is in the database, Cancel could not undo it. A new line still goes as a whole.
    void leaveOnlyOk();
    void leaveOnlyCancel();

    LineVariables shown;
    WINDOWMANAGER window;
    WindowRights rights;

    // As last accepted; empty while there is none.
    INITEM item;
    INLOCATION location;
    INLOCATION location2;

    /// The lots that give the line its quantity, if any do.
    LotPanel* lots = nullptr;
    /// The line was opened on a document that can no longer be edited.
    bool locked = false;
    bool showsFourPlaces = false;
    bool secondaryTyped = false;
    /// A QT that is only the rounded expression of its Qty.
    std::optional<Measure> rounded;
    /// Works the line's amounts out from its quantities as they stand, asking nothing: a line that is stored because
    /// its lots changed keeps a value that fits its quantity. Empty for a kind whose amounts do not follow them.
    std::function<void()> valueQuantity;
    /// The amounts that the line's quantity gives it, which a line without quantity has none of. Any other amount was
    /// typed, and stays when the quantity goes.
    std::vector<Decimal4 INTRANSDTL::*> amountsOfQuantity{&INTRANSDTL::GrossAmt, &INTRANSDTL::Taxable,
                                                          &INTRANSDTL::TransferAmt};

private:
    Refusal confirmDeletion();

    std::vector<std::shared_ptr<void>> parts_;
};

/// Runs the checks in order and answers the first refusal.
template <class Check, class... Arguments>
Refusal firstRefusal(const std::vector<Check>& checks, Arguments&... arguments) {
    for (const Check& check : checks)
        if (Refusal refusal = check(arguments...)) return refusal;
    return none;
}

}  // namespace stock
