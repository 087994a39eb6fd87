#pragma once

#include <gmock/gmock.h>

#include <latch>
#include <thread>
#include <vector>

#include "platform/records/lots.h"
#include "platform/records/stock.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/company.h"

namespace stock {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// A file object that holds a stored row, as the buffer of an open form does.
template <class Record>
struct Opened : File<Record> {
    template <class... Key>
    explicit Opened(const Key&... key) {
        EXPECT_TRUE(this->find(key...));
    }
};

struct Header : Opened<INTRANSHDR> {
    explicit Header(const INTRANSHDR& document) : Opened(document.SiteID, document.Sys) {}
};

struct Line : Opened<INTRANSDTL> {
    explicit Line(const INTRANSHDR& document, int lineNo = 1) : Opened(document.SiteID, document.Sys, lineNo) {}

    Status change(const Decimal& quantity, const Decimal& price = 0) {
        QT = Qty = quantity;
        UnitPrice = price;
        GrossAmt = quantity * price;
        return store();
    }
};

/// OK on the line form and on the header form, each of which must then close, and back out of the browse.
inline void saveLineAndDocument(Clerk& clerk) {
    EXPECT_EQ(clerk.press("?OK").depth(), 2) << "The line form stays open; the focus is on " << clerk.focus();
    EXPECT_EQ(clerk.press("?OK").depth(), 1) << "The header form stays open; the focus is on " << clerk.focus();
    clerk.key(Key::Esc);
}

/// The marks of the document's row in the user's browse, as in "P A".
inline std::string marksOf(Clerk& user, const INTRANSHDR& document) {
    user.highlight(document.TrNo);
    std::string shown;
    for (const char* mark : {"V", "P", "A"})
        if (user.cell(mark) == "*") shown += (shown.empty() ? "" : " ") + std::string(mark);
    return shown;
}

/// Whatever a test does, the books balance afterwards.
class LedgerTest : public DatabaseTest {
protected:
    void TearDown() override { expectBooksBalance(); }

    static INTRANSHDR receive(const char* item, const Decimal& qty, const Decimal& price,
                              const char* location = "MAIN-A") {
        return putDocument({.manual = true, .lines = {{item, location, qty, price}}});
    }
    static INTRANSHDR issue(const char* item, const Decimal& qty, const char* location = "MAIN-A") {
        return putDocument({.type = "CR", .lines = {{item, location, qty}}});
    }
    /// Inserts a line that may be refused.
    static Status tryLine(const INTRANSHDR& document, const char* item, const char* location, const Decimal& qty) {
        TRY_VALUE(wanted, lineFor(document, item, location, qty, 0));
        File<INTRANSDTL> line;
        line.record() = wanted;
        return line.insert();
    }

    static std::pair<Decimal, Decimal> held(const char* item, const char* location = "MAIN-A") {
        return {stockOf(item, location), stockValueOf(item, location)};
    }
    Decimal variances() { return company.value<Decimal>("select sum(Amount1) from DBA.INVariance"); }
    int rowsIn(const std::string& table) { return company.value<int>("select count(*) from DBA." + table); }

    /// The rows of a query of two columns.
    template <class First, class Second>
    static std::vector<std::pair<First, Second>> pairs(const Sql& query) {
        const auto rows = db().rows<First, Second>(query);
        EXPECT_TRUE(succeeded(rows));
        std::vector<std::pair<First, Second>> found;
        if (rows)
            for (const auto& [first, second] : *rows) found.emplace_back(first, second);
        return found;
    }

    /// Runs `work(user)` for each user at once, each on a connection of their own.
    template <class Work>
    void atOnce(int users, Work work) {
        std::latch ready(users);
        std::vector<std::jthread> threads;
        for (int user = 0; user < users; ++user) {
            threads.emplace_back([&, user] {
                const ThreadConnection connection(company.connect());
                ready.arrive_and_wait();
                work(user);
            });
        }
    }
};

}  // namespace stock
