/*
 * Finds the version of a price list that covers the document's date, and fills customer, terms and
 * price list from it. pricesOf() serves both a stored document being opened and a newly chosen
 * customer; its result goes into the shared PriceVersion, which hasPrices() reads to decide
 * whether the document is complete. Customer and terms can change only while there are no lines.
 */
#include "src/adjustment/header/price_list.h"

#include <optional>

#include "platform/host/drop_list.h"
#include "platform/host/globals.h"
#include "platform/records/customers.h"
#include "platform/records/prices.h"
#include "src/document/header/field_rule.h"
#include "src/document/header/lines_gate.h"
#include "src/document/state.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr const char* customerControl = "?INT4:CUSTBILLTO";
constexpr const char* termsControl = "?INT4:TOP_ID";

/// What a price list has for the document's date, and what is wrong with that.
struct Prices {
    std::string priceId;
    PriceVersion version;
    std::optional<Message> fault;
};

// A fault is a finding about the list, apart from a database error, which comes back as the failed
// Result. An unknown list or a date without a version leaves ID and version empty, whereas a held
// version is returned in full along with its fault.
Result<Prices> pricesOf(const std::string& priceId) {
    if (!INP3.findBy(INP3.FK_PRICEID, priceId)) return Prices{.fault = warning("This transaction has no Price ID")};
    TRY_VALUE(versions, selectRecords<INPRICEMASTER>(sql("PriceID=? and FromDate<=? and ToDate>=? order by VersionNo",
                                                         priceId, INT4.TrDate, INT4.TrDate)));
    const std::string forDate = " for transaction date " + shownDate(INT4.TrDate);
    if (versions.empty()) return Prices{.fault = warning("There is no Price ID" + forDate)};

    // The lowest number wins: if versions 2 and 3 both cover the date, 2 is in force, and 3 is not
    // considered even when 2 is held.
    const INPRICEMASTER& inForce = versions.front();
    Prices prices{inForce.PriceID, {inForce.VersionNo, inForce.Hold}};
    if (inForce.Hold == 1) prices.fault = warning("Price ID " + inForce.PriceID + forDate + " has been held");
    return prices;
}

void findStoredVersion(const HeaderForm& form, PriceVersion& version) {
    if (!form.type.usesPriceList()) return;
    const Prices prices = orReport(pricesOf(INT4.PriceID));
    version = prices.version;
    // A form that only shows the document stays silent, but still gets the version.
    if (prices.fault && !form.onlyShows()) show(*prices.fault);
}

bool mayBeBilled(const ARCUSTOMER& customer) {
    return customer.BlockAR_ != 1 && GLO.FROMCUSTGROUP <= customer.CustGroupID &&
           customer.CustGroupID <= GLO.TOCUSTGROUP;
}

Refusal takeCustomer(HeaderForm& form, PriceVersion& version, const std::string& wanted) {
    // A file of its own, so that a refused customer does not disturb ARC2, which holds the one on
    // display.
    File<ARCUSTOMER> customer;
    if (!customer.find(wanted) || !mayBeBilled(customer)) return silently(customerControl);
    if (hasLines())
        return {warning("Cannot change \"Customer ID\" whether adjustment detail is exists"), customerControl};

    const Prices prices = orRefuse(pricesOf(customer.PriceID));
    ARC17.findBy(ARC17.CUST, customer.CustID);
    // With a held list, customer and terms become empty while the price ID stays and version.held
    // is 1. The document is then incomplete by hasPrices(), which is why the gate is closed below.
    INT4.CustBillTo = prices.fault ? "" : customer.CustID;
    INT4.TOP_ID = prices.fault ? "" : ARC17.TOP_ID;
    INT4.PriceID = prices.priceId;
    version = prices.version;
    form.window.Reset();
    if (prices.fault) {
        closeGate(form);
        return {*prices.fault, customerControl};
    }
    form.announce(Moment::HeaderChanged);
    return none;
}

Refusal takeTerms(HeaderForm& form, const std::string& wanted) {
    if (hasLines()) return warning("It cannot be changed");
    INT4.TOP_ID = wanted;
    form.announce(Moment::HeaderChanged);
    return none;
}

void dropPrices(HeaderForm& form, PriceVersion& version) {
    INT4.CustBillTo = INT4.TOP_ID = INT4.PriceID = "";
    // Back to number 0 and held 0, so that the line form is not given a version of the former
    // list.
    version = {};
    form.window.Reset();
}

}  // namespace

void addPriceList(HeaderForm& form, PriceVersion& version) {
    WINDOWMANAGER& window = form.window;
    const auto layOut = [&form] { form.window["?GROUPPL"].setVisible(form.type.usesPriceList()); };
    form.onDocument(layOut);
    form.on(Moment::NewDocument, [&version] { version = {}; });
    form.on(Moment::StoredDocument, [&form, &version] { findStoredVersion(form, version); });
    form.on(Moment::TypeChosen, [&form, &version, layOut] {
        if (!form.type.usesPriceList()) dropPrices(form, version);
        layOut();
    });
    // Every reset loads the customer's record again, so code that changes CustBillTo calls Reset()
    // afterwards.
    window.on(Stage::Reset, [] { ARC2.find(INT4.CustBillTo); });

    // Neither is locked with the document: once it has lines, their own rules refuse a change and say why.
    const auto take = [&form, &version](const std::string& wanted) { return takeCustomer(form, version, wanted); };
    onChange(window, customerControl, INT4.CustBillTo, take);
    onLookUp(window, "?CALLLOOKUP:8", INT4.CustBillTo, ARC2.CustID, SELECTBILLTOCUSTOMER, take);
    // The drop list offers only the terms that ARC17 holds for the present customer.
    form.keep<FILEDROPCLASS>(window, termsControl, ARC17, ARC17.TOP_ID).AddRange(ARC17.CustID, INT4.CustBillTo);
    onEntry(window, termsControl, INT4.TOP_ID, [&form](const std::string& wanted) { return takeTerms(form, wanted); });
}

bool hasPrices(const HeaderForm& form, const PriceVersion& version) {
    // A type that marks its price list with anything but 1 takes no prices from a list, whatever else it holds.
    if (!form.type.usesPriceList()) return true;
    // Customer and terms are emptied on a fault, so they are tested along with the price ID, which
    // a held list leaves filled.
    return !INT4.CustBillTo.empty() && !INT4.TOP_ID.empty() && !INT4.PriceID.empty() && version.held != 1;
}

}  // namespace stock
