#pragma once

#include "src/document/header/common_rules.h"
#include "src/windows/transfer_header.h"

namespace stock {

/// The approval of a transfer. With `needsTaxData` a type that has a tax series needs its tax information.
ApprovalRules transferApproval(Check extraValues, bool needsTaxData);

/// The common rules, and what every transfer's header shows: its locations' descriptions, costs in both home
/// currencies and its tax data.
void addTransferRules(HeaderForm& form, TransferShown& shown, CommonRules rules);

/// What the user is told after lines were copied, a finding to a line.
class CopyReport {
public:
    void add(const std::string& finding);
    // Each adds nothing for a count of 0.
    void addLotsToEnter(int lines) { addCount(lines, "requires manual entry for lot/serial number"); }
    void addWithoutStock(int lines) { addCount(lines, "is skipped because insufficient quantity"); }
    void addBeyondCreditLimit(int lines) { addCount(lines, "is skipped because credit limit exceeded"); }
    void show() const;

private:
    void addCount(int lines, const char* finding);

    std::string text_;
};

/// Stores the header for the database to copy from; true when it is not void and has no lines yet.
bool prepareCopy(HeaderForm& form);
/// Brings the totals, the approvers and the lists up to date with the copied lines.
void showCopiedLines(HeaderForm& form);

}  // namespace stock
