#include "src/document/header/numbering.h"

#include "src/document/header/field_rule.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr const char* numberControl = "?INT4:TRNO";

/// By another document, of any site or kind.
bool isTaken(const std::string& number) {
    return orRefuse(db().exists(sql("select 1 from DBA.INTransHdr where TrNo=? and not(?)", number, ofDocument())));
}

Refusal needsUniqueNumber() {
    if (INT4.TrNo.empty() || !isTaken(INT4.TrNo)) return none;
    INT4.TrNo.clear();
    return {stop("Transaction No already exists"), numberControl};
}

Refusal needsTypedNumber() {
    if (!isUnnumbered()) return needsUniqueNumber();
    INT4.TrNo.clear();
    return silently(numberControl);
}

void drawWhenSaved(HeaderForm& form) {
    // A save that failed has drawn its number already. It keeps it, unless another document has taken it since.
    struct Drawn {
        std::string type;
        std::string number;
    };
    Drawn& drawn = form.keep<Drawn>();
    form.on(Moment::NewDocument, [&drawn] { drawn = {}; });
    form.window.on(Stage::TakeCompleted, [&form, &drawn] {
        if (!form.isNew() || isVoid() || form.type.isNumberedByHand()) return;
        if (drawn.type != INT4.TrType || isTaken(drawn.number))
            drawn = {INT4.TrType, INGETNEWTRNO(INT4.TrType, INT4.PeriodID)};
        INT4.TrNo = drawn.number;
    });
}

}  // namespace

void addNumbering(HeaderForm& form) {
    const auto enableIfTyped = [&form] { form.window[numberControl].setEnabled(form.type.isNumberedByHand()); };
    form.on(Moment::NewDocument, enableIfTyped);
    form.on(Moment::TypeChosen, enableIfTyped);
    // The user types the number of a new document before OK. A stored one's cannot be typed here, so it keeps the
    // number it has until the browse's Change No.
    form.on(Moment::LinesChanged, [&form] {
        if (form.isNew() && form.type.isNumberedByHand() && INT4.hasTemporaryNumber()) INT4.TrNo.clear();
    });
    // One that begins with a colon is a temporary number, which the document would keep for good.
    onChange(form.window, numberControl, INT4.TrNo, [](const std::string& wanted) -> Refusal {
        if (wanted.starts_with(':')) return {warning("A number cannot begin with a colon."), numberControl};
        INT4.TrNo = wanted;
        return none;
    });
    form.window.onAccept(numberControl, needsUniqueNumber);
    form.onOk([&form] { return form.isNew() && form.type.isNumberedByHand() ? needsTypedNumber() : none; });
    drawWhenSaved(form);
}

}  // namespace stock
