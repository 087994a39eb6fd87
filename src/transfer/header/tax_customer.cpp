/*
 * Keeps the tax customer, its price list, terms and tax dates in step while the header is edited.
 * An entry or a lookup goes to `replace`, or to `remove` when it is empty. Each of these either
 * leaves the customer alone, through `keepCustomer` or a refusal, or writes INT4 and ends in
 * `showCustomer`. Whether the price list and terms can be edited is worked out afresh from INT4
 * each time, so no flag has to be kept.
 */
#include "src/transfer/header/tax_customer.h"

#include <utility>

#include "platform/records/prices.h"
#include "src/document/header/field_rule.h"
#include "src/document/header/lines_gate.h"
#include "src/document/state.h"

namespace stock {
namespace {

constexpr const char* customerControl = "?INT4:CUSTTAXTO";
constexpr const char* customerLookup = "?CALLLOOKUP:8";
constexpr const char* priceControl = "?PRICESTR";
constexpr const char* termsControl = "?INT4:TOP_ID";

class TaxCustomer {
public:
    TaxCustomer(HeaderForm& form, TransferShown& shown, TaxCustomerRules rules)
        : form_(form), shown_(shown), rules_(std::move(rules)) {
        WINDOWMANAGER& window = form.window;
        // Each of these moments can change the answer of `termsAreOpen` or `isLocked`, so the
        // controls are set again at each.
        for (Moment moment : {Moment::StoredDocument, Moment::Locked, Moment::Unlocked})
            form.on(moment, [this] { enableTerms(); });
        form.locks({customerControl, customerLookup});
        form.on(Moment::Unlocked, [this] {
            // When the number fixes the terms, the customer stays disabled after unlocking as
            // well.
            form_.window.setEnabled({customerControl, customerLookup}, !termsAreFixed());
        });
        form.onOk([this] { return needsTerms(); });

        // The entry and the lookup share this, so both pass the same questions.
        const auto take = [this](const std::string& wanted) { return wanted.empty() ? remove() : replace(wanted); };
        onChange(window, customerControl, INT4.CustTaxTo, take);
        onLookUp(window, customerLookup, INT4.CustTaxTo, ARC7.CustID, rules_.pickList, take);
        repricesOnChange(priceControl, INT4.PriceID);
        repricesOnChange(termsControl, INT4.TOP_ID);
    }

private:
    bool termsAreFixed() const { return rules_.numberFixesTerms && !INT4.TaxInvoiceNo.empty(); }
    // Without a customer there is nothing to ask for: the controls are disabled and OK passes.
    bool termsAreOpen() const { return !INT4.CustTaxTo.empty() && !termsAreFixed(); }

    void enableTerms() { form_.window.setEnabled({priceControl, termsControl}, termsAreOpen() && !form_.isLocked()); }

    void repricesOnChange(const char* control, std::string& field) {
        // `field` is a reference to the INT4 member passed by the constructor, so the accepted
        // value goes straight into the header.
        onChange(form_.window, control, field, [this, &field](const std::string& wanted) {
            field = wanted;
            if (hasLines()) suspendLines(form_);
            return none;
        });
    }

    Refusal needsTerms() const {
        if (!termsAreOpen()) return none;
        // The price list is judged by the text shown, the terms by their stored id. When both are
        // missing, the price list is the one refused.
        if (shown_.PRICESTR.empty()) return silently(priceControl);
        return INT4.TOP_ID.empty() ? silently(termsControl) : none;
    }

    /// The customer, price list and terms stay as they were, and the price list is then shown by its description.
    Refusal keepCustomer() {
        INT4.TaxInvoiceDate = INT4.TaxSubmitDate = INT4.TrDate;
        // A price list that is not found leaves the text empty, and `needsTerms` then stops at it
        // while the terms are open.
        shown_.PRICESTR = INP3.find(INT4.PriceID) ? INP3.Description : "";
        return silently();
    }

    void showCustomer() {
        enableTerms();
        showTaxable(form_);
        form_.window.Reset();
    }

    Refusal replace(const std::string& wanted) {
        if (!ARC7.find(wanted)) return keepCustomer();
        // Asked before the first write, so a refusal leaves the header as it was. `find` has
        // already filled ARC7, which the lines below read.
        if (Refusal refusal = rules_.toReplace(ARC7)) return refusal;
        INT4.CustTaxTo = ARC7.CustID;
        if (rules_.takesPriceList) INT4.PriceID = ARC7.PriceID;
        showCustomer();
        return none;
    }

    Refusal remove() {
        if (!confirm("Do you want to change not to use tax?", "Question")) return keepCustomer();
        // Comes after the user's yes and before anything is cleared.
        if (Refusal refusal = rules_.toRemove()) return refusal;
        INT4.CustTaxTo = INT4.PriceID = INT4.TOP_ID = "";
        INT4.TaxInvoiceDate = INT4.TaxSubmitDate = Date();
        showCustomer();
        if (hasLines()) suspendLines(form_);
        return none;
    }

    HeaderForm& form_;
    TransferShown& shown_;
    TaxCustomerRules rules_;
};

}  // namespace

void addTaxCustomer(HeaderForm& form, TransferShown& shown, TaxCustomerRules rules) {
    // The form keeps the object because the handlers registered in its constructor hold `this`.
    form.keep<TaxCustomer>(form, shown, std::move(rules));
}

void showTaxable(HeaderForm& form) {
    form.window["?GROUPTAX"].setVisible(!INT4.CustTaxTo.empty());
    // The column's flag is `hidden`, so the test is the opposite of the group's above.
    form.window["?LIST"].column(INT2.Taxable).hidden = INT4.CustTaxTo.empty();
}

}  // namespace stock
