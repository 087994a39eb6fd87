/*
 * Lists the entries of the menu, each with the procedure that its thread runs.
 */
#include "app/menu.h"

#include "src/accounting/account_lists.h"
#include "src/accounting/tax_series.h"
#include "src/adjustment/credit/browse.h"
#include "src/adjustment/debit/browse.h"
#include "src/transfer/intersite/browse.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/receipt/browse.h"

namespace stock {

// The order matters twice. Entries of one heading must be neighbours, because MenuList starts a
// new heading wherever the text differs from the entry before. The position is also the number
// key: Debit Adjustment is 1 and Contra Accounts is 8.
std::vector<MenuEntry> programMenu() {
    return {
        {"Adjustments", "Debit Adjustment", "Add stock to locations", TADJUSTDB},
        {"Adjustments", "Credit Adjustment", "Take stock out of locations", TADJUSTCR},
        {"Transfers", "Location Transfer", "Move stock between locations of this site", TLOCTRANSFER},
        {"Transfers", "Inter Site Transfer", "Ship what another site has ordered", TROTRANSFER},
        {"Transfers", "Inter Site Receipt", "Receive what another site has shipped", TRORECEIPT},
        {"Accounting", "Tax Invoice Series", "Numbering of tax invoices by entity and branch", TZK_INTAXINVOICENO},
        {"Accounting", "Chart of Accounts", "Look up an account", SELECTCOAID},
        {"Accounting", "Contra Accounts", "The accounts that adjustments may use", SELECT_CONTRAACCLIST},
    };
}

}  // namespace stock
