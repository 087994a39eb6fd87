#pragma once

#include <functional>
#include <string>

#include "platform/records/customers.h"
#include "src/document/header/header_form.h"
#include "src/windows/transfer_header.h"

namespace stock {

struct TaxCustomerRules {
    /// Picks into ARC7.
    std::function<void()> pickList;
    /// A customer brings its own price list.
    bool takesPriceList = false;
    /// Once there is a tax-invoice number the price list and terms are fixed, and OK does not ask for them.
    bool numberFixesTerms = false;
    /// Asked before the customer is replaced, and before it is taken away.
    std::function<Refusal(const ARCUSTOMER&)> toReplace = [](const ARCUSTOMER&) { return none; };
    Check toRemove = [] { return none; };
};

/// The customer of the tax invoice, with the price list and terms that OK then asks for.
void addTaxCustomer(HeaderForm& form, TransferShown& shown, TaxCustomerRules rules);

/// The taxable amounts are shown only for a document with a tax customer.
void showTaxable(HeaderForm& form);

}  // namespace stock
