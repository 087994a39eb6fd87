#pragma once

#include <gmock/gmock.h>

#include "platform/records/documents.h"
#include "src/adjustment/price_list.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/orders.h"

namespace stock {

using testing::ElementsAre;
using testing::IsEmpty;

/// Opens a line form on a stored document, as the header form's list of lines does.
class LineTest : public WindowTest {
protected:
    void TearDown() override { expectBooksBalance(); }

    Clerk& insertLine(const INTRANSHDR& document) { return openLine(document, Request::Insert, 0); }
    Clerk& changeLine(const INTRANSHDR& document, int lineNo = 1) {
        return openLine(document, Request::Change, lineNo);
    }
    Clerk& openLine(const INTRANSHDR& document, Request request, int lineNo = 1) {
        return openLine(clerk, document, request, lineNo);
    }
    /// As another user, who may have a form open beside the clerk's.
    Clerk& openLine(Clerk& user, const INTRANSHDR& document, Request request, int lineNo = 1);

    /// Types item and location on an adjustment line, past the note that the item is new there.
    Clerk& enter(std::string_view item, std::string_view location);
    /// Through the lot form, which a press of `button` opens unless that is empty.
    Clerk& addLot(std::string_view id, std::string_view quantity, std::string_view button = "?INSERT");
    /// Expects OK to save and close.
    void save();
    /// Leaves the form without saving.
    void cancel();
    void setEntryMode(int mode);

    static INTRANSDTL storedLine(const INTRANSHDR& document, int lineNo = 1);
    int rowsOf(std::string_view table, const INTRANSHDR& document);

    /// A document of each kind with one line of 2 BOLT, of the 20 that MAIN-A had.
    std::vector<INTRANSHDR> oneOfEachKind();

    PriceListTerms priceList;
};

}  // namespace stock
