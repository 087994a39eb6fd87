#include "app/menu.h"

#include "src/accounting/account_lists.h"
#include "src/accounting/tax_series.h"

namespace stock {

std::vector<MenuEntry> programMenu() {
    return {
        {"Accounting", "Tax Invoice Series", "Numbering of tax invoices by entity and branch", TZK_INTAXINVOICENO},
        {"Accounting", "Chart of Accounts", "Look up an account", SELECTCOAID},
        {"Accounting", "Contra Accounts", "The accounts that adjustments may use", SELECT_CONTRAACCLIST},
    };
}

}  // namespace stock
