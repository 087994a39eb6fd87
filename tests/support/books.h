#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/documents.h"
#include "platform/routines/document_entry.h"

// Stock and documents put in place without windows, through the ledger, on the calling thread's connection. No shared
// buffer is touched, and whatever goes wrong fails the test.
namespace stock {

struct TestLot {
    std::string id;
    Decimal qty;
    Date expired;
};

struct TestLine {
    std::string item;
    /// On a transfer, the side that the header leaves empty, if any.
    std::string location;
    /// In the item's inventory unit.
    Decimal qty;
    /// Ignored on an automatic adjustment. On a manual one without a quantity it is the line's value.
    Decimal price;
    std::vector<TestLot> lots;
    /// Sets further fields before the line is inserted.
    std::function<void(INTRANSDTL&)> with;
};

/// `putDocument({.type = "CR", .lines = {{"BOLT", "MAIN-A", 3}}, .state = DocumentState::Approved})`.
struct TestDocument {
    /// It gives the site, the entity and the kind.
    std::string type = "DB";
    std::string from;
    std::string to;
    bool manual = false;
    std::vector<TestLine> lines;
    DocumentState state = DocumentState::Saved;
    /// Drawn when empty; ":" leaves the document its temporary number.
    std::string number;
    /// It gives the period.
    Date date = Date::today();
    /// Sets further fields before the header is inserted. An adjustment starts with the contra account 5100.
    std::function<void(INTRANSHDR&)> with;
};

/// Answers the header as it is stored in the end.
INTRANSHDR putDocument(const TestDocument& wanted);
/// Adds a line, and answers it as it is stored.
INTRANSDTL putLine(const INTRANSHDR& document, const TestLine& wanted);
/// Takes a stored document on to a later state, as other users would.
void putInState(const INTRANSHDR& document, DocumentState state);

/// Opening stock worth `value` in all, in the earliest period. Its document is one that no window lists.
void putStock(std::string_view item, std::string_view location, const Decimal& qty, const Decimal& value = 0,
              std::vector<TestLot> lots = {});

/// Over all periods; the value is in the first home currency.
Decimal stockOf(std::string_view item, std::string_view location);
Decimal stockValueOf(std::string_view item, std::string_view location);
Decimal lotStockOf(std::string_view item, std::string_view location, std::string_view lot);

/// Balances equal the sum of the lines, lots and layers add up, value is conserved, totals and flags follow their rows,
/// journals balance, numbers are unique and no row is orphaned.
void expectBooksBalance();

}  // namespace stock
