/*
 * Builds the display-only panel about a customer and the buttons that go with it. The values come
 * from the customer record ARC7 and the records joined to it, apart from the credit status, which
 * is a string of the caller's that must outlive the panel.
 */
#include "src/windows/customer_details.h"

#include "platform/host/globals.h"
#include "platform/records/customers.h"

namespace stock {
namespace {

// Shared by the rows that detail() makes, however long their text: the address has a picture of
// 200 characters and still gets this width.
constexpr int detailWidth = 28;

/// A grouping that the company gives no caption shows its value without a label.
Element detail(const char* prompt, const std::string& caption, const char* name, FieldRef field, Picture picture) {
    // Whether the caption is empty is decided while the panel is being built. ART must be loaded
    // by then, since a caption that arrives later does not bring its label back.
    return Field{label(prompt, caption).hidden(caption.empty()), display(name, field, picture).width(detailWidth)};
}

}  // namespace

// clang-format off
Element customerDetails(std::string& creditStatus) {
    // The credit limit is written out instead of using detail() because its row also holds a
    // currency and the "(Ignore)" mark, which starts hidden.
    return Column{
        box("?GROUP1", "Grouping", {Form{
            detail("?STRING1", ART.GroupA_Caption, "?ARC11:DESCRIPTION", ARC11.Description, "@s40"),
            detail("?STRING2", ART.GroupB_Caption, "?ARC8:DESCRIPTION", ARC8.Description, "@s40"),
            detail("?STRING3", ART.GroupC_Caption, "?ARC9:DESCRIPTION", ARC9.Description, "@s40"),
            detail("?STRING4", ART.GroupD_Caption, "?ARC10:DESCRIPTION", ARC10.Description, "@s40"),
            detail("?PROMPT3", "GLGroup", "?ARG:DESCRIPTION", ARG.Description, "@s40"),
            detail("?PROMPT4", "PriceID", "?ARC7:PRICEID", ARC7.PriceID, "@s10"),
            detail("?PROMPT5", "SalesRepID", "?ARS5:NAME_", ARS5.Name_, "@s25"),
            detail("?PROMPT6", "AreaID", "?ARA5:DESCRIPTION", ARA5.Description, "@s25"),
        }}),
        box("?GROUP2", "ID", {Form{
            detail("?PROMPT14", "CurrencyID", "?ARC7:CURRENCYID", ARC7.CurrencyID, "@s3"),
            detail("?PROMPT7", "Address", "?ARC7:ADDRESS", ARC7.Address, "@s200"),
            detail("?PROMPT8", "City", "?ARC7:CITY", ARC7.City, "@s25"),
            detail("?PROMPT9", "Province/State", "?ARC7:STATE", ARC7.State, "@s25"),
            detail("?PROMPT10", "Country", "?ZKC2:NAME_", ZKC2.Name_, "@s25"),
            detail("?PROMPT11", "Phones", "?ARC7:PHONES", ARC7.Phones, "@s25"),
            Field{label("?PROMPT12", "Credit Limit"), display("?GLO:CCY1", GLO.CCY1, "@s3"),
                  display("?ARC7:CREDITLIMIT", ARC7.CreditLimit, "@n-21.2"), label("?IGNORE", "(Ignore)").hidden()},
            detail("?PROMPT13", "Credit Status", "?CREDITSTATUS", creditStatus, "@s20"),
        }}),
    };
}
// clang-format on

std::vector<Element> customerButtons() {
    // The access keys are C, A, O, H and U. The last button uses U because O is already taken, and
    // a further button needs another free letter.
    return {button("?CUSTSTATEMENT", "&Customer Statement"), button("?ADVANCE", "&Advance"),
            button("?OUTSTANDING", "&Outstanding"), button("?SALESHISTORY", "Sales &History"),
            button("?OUTSTANDINGORDER", "O&utstanding Order")};
}

}  // namespace stock
