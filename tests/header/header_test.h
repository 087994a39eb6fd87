#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/records/documents.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/orders.h"
#include "tests/support/rights.h"

namespace stock {

using testing::ElementsAre;
using testing::IsEmpty;

struct Kind {
    std::string type;
    std::string description;
    void (*form)(int);
    std::string accessName;
    /// Who enters it.
    std::string login;

    bool isAdjustment() const { return type == "DB" || type == "CR"; }
};
extern const Kind debit, credit, transfer, shipment, receipt;
std::vector<Kind> everyKind();

/// Opens header forms as their browses do. MAIN-A holds 100 BOLT worth 10 each, and the order RO1 asks for 50.
class HeaderTest : public WindowTest {
protected:
    HeaderTest();
    void TearDown() override { expectBooksBalance(); }

    void loginAs(std::string_view login);
    /// As the kind's own clerk, with the kind's type for a default.
    Clerk& insert(const Kind& kind) { return insert(kind, kind.type); }
    Clerk& insert(const Kind& kind, const std::string& defaultType);
    /// As whoever is logged in.
    Clerk& open(const Kind& kind, const INTRANSHDR& document, Request request = Request::Change, int viewOnly = 0);
    /// Fills in what the lines gate waits for. The inter-site kinds then have their lines.
    Clerk& complete(const Kind& kind);
    /// Of BOLT, from MAIN-A.
    Clerk& addLine(const Kind& kind, std::string_view quantity);
    /// Expects OK to save and close.
    void save();
    void cancel();
    bool gateIsOpen() const { return clerk.canUse("?INSERT") && clerk.canUse("?OK"); }

    /// With one line of 2 BOLT.
    INTRANSHDR put(const Kind& kind, DocumentState state = DocumentState::Saved);
    static INTRANSHDR stored(const INTRANSHDR& document);
    /// The header buffer of the open form.
    INTRANSHDR shown();
    int count(std::string_view tableAndCondition);
    /// Rate period 1 ends with the 15th of this month and period 2, with or without a rate, follows it.
    void splitRatePeriod(bool secondHasRate);
    /// Of this month.
    static Date day(int number);
    static std::string typed(Date date) { return shownDate(date); }

    PSTRANSHDR order;
};

}  // namespace stock
