#pragma once

#include <gmock/gmock.h>

#include "src/adjustment/credit/browse.h"
#include "src/adjustment/debit/browse.h"
#include "src/transfer/intersite/browse.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/receipt/browse.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"

namespace stock {

struct BrowsedKind {
    std::string type;
    void (*browse)();
    std::string accessName;
    std::string transactionName;
    /// Empty for an adjustment.
    std::string to;

    bool isTransfer() const { return !to.empty(); }
};

inline const BrowsedKind debit{"DB", TADJUSTDB, "TAdjustDB", "Inventory Adjustment IN"};
inline const BrowsedKind credit{"CR", TADJUSTCR, "TAdjustCR", "Inventory Adjustment Out"};
inline const BrowsedKind transfer{"LT", TLOCTRANSFER, "TLocTransfer", "Location Transfer", "MAIN-LOT"};
inline const BrowsedKind shipment{"IT", TROTRANSFER, "TROTransfer", "Inter-Site Transfer", "TRANSIT"};
inline const BrowsedKind receipt{"IR", TRORECEIPT, "TROReceipt", "Inter-Site Receipt", "EAST-LOT"};
inline const BrowsedKind everyKind[] = {debit, credit, transfer, shipment, receipt};

/// The user is APPROVER1, who sees both sites and approves every type.
class BrowseTest : public DatabaseTest {
protected:
    using Texts = Clerk::Texts;

    BrowseTest() { putStock("BOLT", "MAIN-A", 100, 1000); }

    /// A document that moves one bolt.
    static TestDocument described(const BrowsedKind& kind, std::string number,
                                  DocumentState state = DocumentState::Saved) {
        return {.type = kind.type,
                .from = kind.isTransfer() ? "MAIN-A" : "",
                .to = kind.to,
                .lines = {{"BOLT", kind.isTransfer() ? "" : "MAIN-A", 1}},
                .state = state,
                .number = std::move(number)};
    }
    static INTRANSHDR put(const BrowsedKind& kind, std::string number, DocumentState state = DocumentState::Saved) {
        return putDocument(described(kind, std::move(number), state));
    }

    /// Has the list read its rows again.
    void reopen(const BrowsedKind& kind) {
        if (clerk.depth() > 0) clerk.key(Key::Esc);
        clerk.open(kind.browse);
    }
    /// Which of the buttons the user can press.
    Texts usable(const Texts& buttons) const {
        Texts open;
        for (const std::string& button : buttons)
            if (clerk.canUse(button)) open.push_back(button);
        return open;
    }
    /// The marks of the highlighted row, as in "P A".
    std::string marks() const {
        std::string shown;
        for (const char* mark : {"V", "P", "Pr", "A"})
            if (clerk.cell(mark) == "*") shown += (shown.empty() ? "" : " ") + std::string(mark);
        return shown;
    }
    /// Turns on Print2 to Print5.
    void useFormSet() {
        company.configure("ZRV_UserLimited", "2");
        company.run(
            "insert into DBA.ZKPreserved (LoginID, KeyName, KeyValue) values ('APPROVER1', 'Glo:UseFormSet', '1');");
    }
    /// APPROVER1 approves first and APPROVER2 after that, or the other way round.
    void addSecondApprover(bool goesFirst) {
        company.run("update DBA.ZKApprovalSetDtl set Sequential_=1; update DBA.ZKApprovalSetUsers set ApproverNo=2;");
        company.run(sql(
            "insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo) values (1, ?, 'APPROVER2', 1)",
            goesFirst ? 1 : 3));
    }

    Clerk clerk{company, "APPROVER1"};
};

}  // namespace stock
