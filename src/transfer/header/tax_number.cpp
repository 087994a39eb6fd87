#include "src/transfer/header/tax_number.h"

#include <utility>

#include "src/document/header/field_rule.h"
#include "src/document/state.h"
#include "src/transfer/header/tax_series.h"

namespace stock {
namespace {

constexpr const char* generateButton = "?GENERATETAX";
constexpr const char* statusControl = "?TAXNUMBER_";

class TaxNumber {
public:
    TaxNumber(HeaderForm& form, TaxNumberParts& parts, std::function<void()> onComposed)
        : form_(form), parts_(parts), onComposed_(std::move(onComposed)) {
        form.on(Moment::Locked, [this] { enableGenerate(); });
        form.on(Moment::Unlocked, [this] { enableGenerate(); });
        form.window.onAccept(generateButton, [this] { generate(); });
        onEntry(form.window, statusControl, parts.TAXNUMBER_,
                [this](const std::string& digit) { return takeStatus(digit); });
        form.window.on(Stage::Kill, [this] {
            if (drawn_) giveBack(*drawn_);
        });
    }

private:
    /// A void document, or one opened only to be looked at, draws no number: it could not keep it.
    void enableGenerate() {
        form_.window[generateButton].setEnabled(form_.isLocked() && !INT4.CustTaxTo.empty() &&
                                                INT4.TaxInvoiceNo.empty() && INT4.Void_ == 0);
    }

    void setNumber(const std::string& number) {
        INT4.TaxInvoiceNo = number;
        parts_ = splitTaxNumber(number);
        onComposed_();
    }

    /// Whatever was typed into the parts gives way to the number that the document has, or to none.
    void generate() {
        if (isApproved() && INT4.TaxInvoiceNo.empty()) {
            drawn_ = drawTaxNumber();
            if (drawn_) setNumber(drawn_->number);
        }
        parts_ = splitTaxNumber(INT4.TaxInvoiceNo);
        enableGenerate();
    }

    /// The other parts may have been typed over too, and stand or fall with the digit.
    Refusal takeStatus(const std::string& digit) {
        TaxNumberParts typed = std::exchange(parts_, splitTaxNumber(INT4.TaxInvoiceNo));
        if (INT4.TaxInvoiceNo.empty()) return none;
        if (digit != "0" && digit != "1") return {warning("Must be 0 or 1"), statusControl};
        typed.TAXNUMBER_ = digit;
        const std::string number = composeTaxNumber(typed);
        // A number worked on in this opening binds the approval, whether the change stands or the old one comes back.
        onComposed_();
        if (const Refusal refusal = needsUnusedTaxNumber(number)) return {*refusal.message(), "?TAXTRCODE_"};
        setNumber(number);
        return none;
    }

    HeaderForm& form_;
    TaxNumberParts& parts_;
    std::function<void()> onComposed_;
    std::optional<DrawnTaxNumber> drawn_;
};

}  // namespace

void addTaxNumber(HeaderForm& form, TaxNumberParts& parts, std::function<void()> onComposed) {
    form.keep<TaxNumber>(form, parts, std::move(onComposed));
}

}  // namespace stock
