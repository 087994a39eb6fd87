#pragma once

#include "platform/host/browse.h"
#include "src/document/line/form.h"

namespace stock {

/// How the line gets its quantity after a lot form.
enum class LotTotal {
    Converted,      ///< Qty is the lots' total, and QT the same in the line's unit.
    Summed,         ///< Both are the lots' totals.
    WrittenByForm,  ///< The lot form has stored both.
};

struct LotSide {
    const LotControls& names;
    /// The lots that arrive on a transfer hang on the line's companion.
    bool atCompanion = false;
    std::function<void()> form;
    LotTotal total = LotTotal::Converted;
    /// When the document turns out to have been locked meanwhile.
    bool lockDisablesOk = false;
    const char* detailDeleteWording = "Cannot delete lot detail from % transaction detail";
};

/// A list of the line's lots, with the details of the highlighted one. The lot forms store at once, so the line is
/// stored before one opens and takes the lots' quantity afterwards.
class LotPanel {
public:
    LotPanel(LineForm& form, LotSide side);

    /// Puts the form into lot mode with this panel, or out of it with null. In lot mode the quantity cannot be typed.
    static void use(LineForm& form, LotPanel* panel);

    bool empty() const { return lots_.empty(); }
    /// Stores the line and opens the form for a new lot, once the posted events have run.
    void startEntry();

private:
    int lineNo() const;
    void setUpLots();
    void setUpDetails();
    Refusal prepare(Request request);
    void open(const std::function<void()>& form) const;
    void followLots();
    void takeTotal();
    void storeWithItsValue();
    /// The line went while its lot form was open, alone or with its document: nothing is left to store, and the clerk
    /// is told why before leaving.
    void lineGone(const std::string& site, int sys);

    LineForm& form_;
    LotSide side_;
    QMBSQL1 lots_;
    QMBSQL1 details_;
    // As they were when the lot form opened.
    bool editable_ = false;
    Decimal4 quantityBefore_;
};

/// Sets the line's QT and Qty to the totals of the lots under a line number; false when there are none.
bool takeSummedLots(LineForm& form, int lineNo);

}  // namespace stock
