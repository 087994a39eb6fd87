/*
 * Makes companies of a chosen size for the bench, in an embedded file or on a PostgreSQL server,
 * with stock documents spread over the periods up to this month. prepareCompany() generates a
 * company only when none is stored for the current schema and month, and returns where to open it.
 * The rows come from plain arithmetic on document and line numbers, not from chance, so headers,
 * lines, balances and holdings can be written separately and still agree. Failures are thrown as
 * exceptions.
 */
#include "bench/companies.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/schema.h"
#include "platform/database/setup.h"
#include "platform/routines/routines.h"
#include "tests/support/books.h"

namespace stock::bench {
namespace {

namespace fs = std::filesystem;

std::string padded(int number, std::size_t width) {
    std::string digits = std::to_string(number);
    // 7 at width 4 becomes "0007", while a number already wider is left whole. The comparison
    // comes before the subtraction, which in an unsigned type would wrap round to a huge count.
    return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
}

void require(const Status& status, const std::string& doing) {
    // Turns a returned error into an exception that names the step, so the generator need not pass
    // a status through each function.
    if (!status) throw std::runtime_error(doing + ": " + status.error().message);
}

std::string companyScript() {
    const std::ifstream file(BENCH_COMPANY_SCRIPT);
    if (!file) throw std::runtime_error("Cannot read " BENCH_COMPANY_SCRIPT);
    std::ostringstream script;
    script << file.rdbuf();
    return script.str();
}

struct Month {
    int year;
    int month;

    Month plus(int months) const {
        // Counts months from zero so that the year carries over by itself. November 2024 plus 3 is
        // 2024 * 12 + 10 + 3 = 24301, which is 2025 with a remainder of 1, hence February 2025.
        // Negative steps work the same way.
        const int index = year * 12 + (month - 1) + months;
        return {index / 12, index % 12 + 1};
    }
    Date first() const { return Date::of(year, month, 1); }
    // The day before the next month begins, which gives the right length for each month, leap
    // years included.
    Date last() const { return plus(1).first() + -1; }
};

Month thisMonth() { return {Date::today().year(), Date::today().month()}; }

/// Period 1 is eleven months ago; the last one, this month, is where the clerks work.
Month monthOfPeriod(int period) { return thisMonth().plus(period - periodCount); }

std::string numberOf(int period, int count) {
    const Month month = monthOfPeriod(period);
    // Document 7 of a period in March 2025 is "DB2503-00007". The first seven characters are the
    // series under which putDocuments() stores the last number.
    return "DB" + padded(month.year % 100, 2) + padded(month.month, 2) + "-" + padded(count, 5);
}

/// The documents of a period, as the generator spreads them.
int documentsIn(const CompanySize& size, int period) {
    // Uses the same formula as `periodOf` in putDocuments(), and the two must stay alike. With 100
    // documents and 12 periods, documents 0 to 8 fall in period 1, for 8 * 12 / 100 is 0, and
    // documents 92 to 99 in period 12, which makes 8 there.
    int count = 0;
    for (int document = 0; document < size.documents; ++document)
        if (document * periodCount / size.documents + 1 == period) ++count;
    return count;
}

std::string itemId(int item) { return "I" + padded(item + 1, 4); }

/// Rows of one table, written many to a statement.
class BulkInsert {
public:
    BulkInsert(std::string table, const std::vector<std::string>& columns)
        : table_(std::move(table)), columns_(columns) {
        row_ = "(";
        for (std::size_t column = 0; column < columns.size(); ++column) row_ += column ? ", ?" : "?";
        row_ += ")";
        // Keeps a statement to at most 8,000 placeholders. The 21 columns of the document lines
        // allow 380 rows, or 7,980 values.
        rowsPerStatement_ = std::max<std::size_t>(1, 8'000 / columns.size());
    }

    // The values must come in the order of the columns and be as many, because they are strung
    // together in one flat list for the whole statement.
    void add(std::vector<Value> row) {
        for (Value& value : row) values_.push_back(std::move(value));
        if (++rows_ == rowsPerStatement_) flush();
    }

    void flush() {
        // Nothing is left when the rows filled the last statement exactly, and an insert without
        // rows would not be valid SQL. A batch that is only partly filled is written by this
        // method alone, so whoever adds rows has to call it at the end.
        if (rows_ == 0) return;
        std::string text = "insert into DBA." + table_ + " (";
        for (std::size_t column = 0; column < columns_.size(); ++column)
            text += (column ? ", " : "") + columns_[column];
        text += ") values ";
        for (std::size_t row = 0; row < rows_; ++row) text += (row ? ", " : "") + row_;
        require(db().execute(Sql::trusted(std::move(text), std::move(values_))), "Writing " + table_);
        // The values were moved into the statement; clearing puts the vector back into a known,
        // empty state for the next batch.
        values_.clear();
        rows_ = 0;
    }

private:
    std::string table_;
    std::vector<std::string> columns_;
    std::string row_;
    std::size_t rowsPerStatement_ = 1;
    std::size_t rows_ = 0;
    std::vector<Value> values_;
};

void putPeriods() {
    // The periods that came with the company script make way for those counted back from this
    // month.
    require(db().execute(sql("delete from DBA.ZKPeriod")), "Clearing the periods");
    for (int period = 1; period <= periodCount; ++period) {
        const Month month = monthOfPeriod(period);
        // The two latest periods are open; what lies before them is closed.
        const int status = period > periodCount - 2 ? 0 : 1;
        require(db().execute(sql("insert into DBA.ZKPeriod (PeriodID, StartDate, EndDate, PeriodStatus) "
                                 "values (?, ?, ?, ?)",
                                 period, month.first(), month.last(), status)),
                "Writing the periods");
    }
    // Stretches the rate period over all the generated ones, so that each document's date lies
    // within it.
    require(db().execute(sql("update DBA.ZKXRPeriod set Date1=?, Date2=?", monthOfPeriod(1).first(),
                             monthOfPeriod(periodCount).last())),
            "Widening the rate period");
}

void putItems(const CompanySize& size) {
    BulkInsert items(
        "INItem", {"ItemID", "Description", "Barcode", "UnitSetID", "ValueMtd", "Lot_", "ItemType", "VolumeItem",
                   "Inventory_Unit", "Unit2", "sales_unit", "sales_price", "sales_ccy", "ItemGroupID", "GL_GroupID"});
    // Id, description and barcode are built as in putDocuments(): item 0 is "I0001" with barcode
    // "2000001" in both places.
    for (int item = 0; item < size.items; ++item)
        items.add({itemId(item), "Stock item " + padded(item + 1, 4), "2" + padded(item + 1, 6), "PCS", "AVG", 0, 1, 0,
                   "PCS", "PCS", "PCS", Decimal(100), "IDR", 1, "GOODS"});
    items.flush();
}

/// Each line brings 1 to 9 units at 100 each; one US dollar is 10,000.
struct Generated {
    std::map<std::pair<int, int>, std::vector<Decimal>> moved;  // item and location: quantity by period
};

const char* const locations[] = {"MAIN-A", "MAIN-B"};

void putDocuments(const CompanySize& size, Generated& generated) {
    BulkInsert headers("INTransHdr", {"SiteID", "Sys", "PeriodID", "EntityID", "XRPeriod", "TrNo", "TrDate", "TrType",
                                      "TransCode", "Created_by", "Approved", "CounterCOAID", "NetAmt", "ControlTotal",
                                      "Saved_", "COGS1", "COGS2", "ApprovalDtlID", "ApprovalBegun"});
    BulkInsert approvers("INTransHdrApproval",
                         {"SiteID", "Sys", "ApproverNo", "ApproverID", "Approved", "GroupNo", "ApprovedDate"});
    BulkInsert lines(
        "INTransDtl",
        {"SiteID",     "Sys",       "LineNo",       "TransCode", "ItemID",      "Barcode",     "PeriodID",
         "LocationID", "QT",        "UnitID",       "Qty",       "Description", "UnitPrice",   "GrossAmt",
         "COGSUnit",   "COGSUnit2", "LineItemKind", "COGS1",     "COGS2",       "StockValue1", "StockValue2"});
    const Decimal price = 100;
    // 100 divided by 10,000 is 0.01, worked out in Decimal so that no binary fraction comes into
    // it.
    const Decimal dollarPrice = Decimal(1) / Decimal(100);
    const Date today = Date::today();
    struct Line {
        int item;
        int location;
        Decimal qty;
    };
    auto lineOf = [&](int document, int line) {
        // The serial number runs through all the lines of all documents. Because a line depends on
        // nothing else, the header loop and the line loop below get the same quantities.
        const int serial = document * size.linesPerDocument + line;
        // 7,919 is prime, so unless the number of items is a multiple of it, each run of
        // `size.items` serials meets every item once; the next run uses the other location. With
        // 1,000 items, serial 1001 gives item 919, location 1 and quantity 1 + 1001 % 9 = 3. The
        // product is formed in long long because an int would overflow beyond some 271,000 lines.
        return Line{static_cast<int>((static_cast<long long>(serial) * 7'919) % size.items), (serial / size.items) % 2,
                    1 + serial % 9};
    };
    auto periodOf = [&](int document) { return document * periodCount / size.documents + 1; };
    // The headers go first, for the lines refer to them.
    std::map<int, int> counts;
    std::vector<Date> dates;
    for (int document = 0; document < size.documents; ++document) {
        const int period = periodOf(document);
        // Counts from 1 within each period and so gives the document its number. The final counts
        // become the last numbers used in each series.
        const int count = ++counts[period];
        const Month month = monthOfPeriod(period);
        // In the current month only the days up to today are used, so no document is dated in the
        // future.
        const int days = period == periodCount ? today.day() : month.last().day();
        // The dates go round: in a month of 30 days document 30 falls on the 30th and document 31
        // on the 1st again.
        const Date date = month.first() + (count - 1) % days;
        Decimal quantity;
        // The header is written before its lines, so its totals are added up from the lines still
        // to come.
        for (int line = 0; line < size.linesPerDocument; ++line) quantity = quantity + lineOf(document, line).qty;
        headers.add({"MAIN", document + 1, period, "E1", 1, numberOf(period, count), date, "DB", 5, "CLERK", 1, 5100,
                     quantity * price, quantity, 1, quantity * price, quantity * dollarPrice, 1, 1});
        dates.push_back(date);
    }
    headers.flush();
    for (int document = 0; document < size.documents; ++document) {
        const int period = periodOf(document);
        approvers.add({"MAIN", document + 1, 1, "APPROVER1", 1, 1, dates[document]});
        for (int line = 0; line < size.linesPerDocument; ++line) {
            const auto [item, location, qty] = lineOf(document, line);
            std::vector<Decimal>& byPeriod = generated.moved[{item, location}];
            // Indexed by the period itself, from 1, hence one element more than there are periods;
            // element 0 stays unused.
            if (byPeriod.empty()) byPeriod.resize(periodCount + 1);
            byPeriod[period] = byPeriod[period] + qty;
            lines.add({"MAIN",
                       document + 1,
                       line + 1,
                       5,
                       itemId(item),
                       "2" + padded(item + 1, 6),
                       period,
                       locations[location],
                       qty,
                       "PCS",
                       qty,
                       "Stock item " + padded(item + 1, 4),
                       price,
                       qty * price,
                       price,
                       dollarPrice,
                       "N",
                       qty * price,
                       qty * dollarPrice,
                       qty * price,
                       qty * dollarPrice});
        }
    }
    approvers.flush();
    lines.flush();
    // Leaves each series where the generated documents end, so that a new document takes the next
    // free number.
    for (const auto& [period, count] : counts)
        require(db().execute(sql("insert into DBA.ZKCounter (Series, LastNo) values (?, ?)",
                                 numberOf(period, 0).substr(0, 7), count)),
                "Writing the numbering");
    // The `Sys` values are the document's index plus 1, so the last one used equals the number of
    // documents.
    require(db().execute(sql("insert into DBA.ZKCounter (Series, LastNo) values ('Sys MAIN', ?)", size.documents)),
            "Writing the numbering");
}

/// What the lines hold, per period and carried on, and what it is worth.
void putBalances(const CompanySize& size, const Generated& generated) {
    BulkInsert balances("INItemBalance", {"ItemID", "LocationID", "PeriodID", "EndQty"});
    BulkInsert holdings("INHolding", {"ItemID", "LocationID", "Qty", "Value1", "Value2", "LastQty", "LastValue1",
                                      "LastValue2", "FirstPeriod"});
    const Decimal dollarPrice = Decimal(1) / Decimal(100);
    for (const auto& [where, byPeriod] : generated.moved) {
        const auto& [item, location] = where;
        int first = 0;
        Decimal held;
        for (int period = 1; period <= periodCount; ++period) {
            // Nothing is written before the first movement; from then on each period gets a row,
            // moved or not. With 5 units in period 3 and 2 in period 5, the rows read 5, 5 and 7
            // for periods 3 to 5, and 7 until the last. Zero can stand for "not moved yet" because
            // periods begin at 1.
            if (!first && byPeriod[period] == 0) continue;
            if (!first) first = period;
            held = held + byPeriod[period];
            balances.add({itemId(item), locations[location], period, held});
        }
        holdings.add({itemId(item), locations[location], held, held * 100, held * dollarPrice, held, held * 100,
                      held * dollarPrice, first});
    }
    balances.flush();
    holdings.flush();
    static_cast<void>(size);
}

void generate(const std::string& location, const CompanySize& size) {
    require(createCompany(location, companyScript()), "Making the " + size.name + " company");
    auto database = Database::open(location);
    if (!database) require(database.error(), "Opening the " + size.name + " company");
    // putPeriods() and the others write through db(), so the connection has to be in place before
    // the transaction starts.
    const ThreadConnection connection(std::move(*database));
    require(db().transaction([&]() -> Status {
        putPeriods();
        putItems(size);
        Generated generated;
        // Fills `generated`, from which putBalances() then works, so the two cannot change places.
        putDocuments(size, generated);
        putBalances(size, generated);
        return {};
    }),
            "Filling the " + size.name + " company");
    // The generator's rows hold to the ledger's rules; on the small company that is soon shown.
    if (size.documents <= smallCompany.documents) expectBooksBalance();
}

std::string serverLocation(const CompanySize& size) {
    const char* server = std::getenv("STOCK_TEST_POSTGRES");
    if (!server) throw std::runtime_error("STOCK_TEST_POSTGRES names no server");
    const std::string address = server;
    // The result contains a question mark either way, which is why serverLocationFor() can go on
    // with an ampersand.
    return address + (address.find('?') == std::string::npos ? "?" : "&") + "dbname=" + serverDatabaseName(size);
}

bool holdsCompany(const std::string& location, const CompanySize& size) {
    const auto database = Database::open(location);
    // A database that cannot be opened counts as not yet made, and prepareCompany() then generates
    // it.
    if (!database) return false;
    const auto documents = (*database)->scalar<int>(sql("select count(*) from DBA.INTransHdr"));
    // More documents than generated are accepted, since work done on the company may have added
    // some. Fewer mean that it was not filled.
    return documents && *documents >= size.documents;
}

/// The server's own maintenance keeps statistics of every table, but a company just loaded or restored has none yet,
/// and without them the planner takes each table for a few rows. Done now, that maintenance has nothing left to do
/// while the clerks are measured.
void vacuum(const std::string& location) {
    auto database = Database::open(location);
    if (!database) require(database.error(), "Opening " + location);
    // Runs on its own, for PostgreSQL does not allow vacuum inside a transaction block.
    require((*database)->execute(Sql::trusted("vacuum analyze")), "Gathering statistics");
}

}  // namespace

std::string cacheKey() {
    const Month month = thisMonth();
    // With schema version 3 in March 2025 this is "v3-202503". The month belongs in the key
    // because the periods are counted back from it, so a company stored last month no longer fits.
    return "v" + std::to_string(schemaVersion) + "-" + std::to_string(month.year) + padded(month.month, 2);
}

std::string serverDatabaseName(const CompanySize& size) {
    std::string key = cacheKey();
    for (char& letter : key)
        if (letter == '-') letter = '_';
    return "bench_" + size.name + "_" + key;
}

std::string serverLocationFor(const CompanySize& size, const std::string& login) {
    const std::string location = serverLocation(size);
    std::string role = login;
    // PostgreSQL turns unquoted names into small letters, so the role made below is stored that
    // way, and the search in pg_roles compares exactly.
    for (char& letter : role) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    auto database = Database::open(location);
    if (!database) require(database.error(), "Opening " + location);
    const auto known = (*database)->scalar<int>(sql("select count(*) from pg_roles where rolname=?", role));
    if (!known) require(known.error(), "Looking for the role " + role);
    // Roles belong to the whole server and not to one database, so a role made for an earlier
    // company may still be there.
    if (*known == 0) require((*database)->execute(Sql::trusted("create role " + role + " login")), "Making a role");
    // The module's dialect reads a list of privileges as a select, but takes the word "all".
    for (const char* grant :
         {"grant all on all tables in schema public to ", "grant all on all sequences in schema public to "})
        require((*database)->execute(Sql::trusted(grant + role)), "Granting the company to " + role);
    return location + "&user=" + role;
}

std::string numberInCurrentPeriod(const CompanySize& size) {
    // Picks a document from the middle of the last period: of 8 documents, number 4. The period
    // needs at least two, since one halves to 0 and numbers begin at 1.
    return numberOf(periodCount, documentsIn(size, periodCount) / 2);
}

std::string prepareCompany(Engine engine, const CompanySize& size, const fs::path& folder) {
    // A static is set once, so the routines are installed a single time however many companies are
    // prepared.
    [[maybe_unused]] static const bool installed = (installRoutines(), true);
    if (engine == Engine::PostgreSQL) {
        const std::string location = serverLocation(size);
        // On a server the stored company itself is handed out and used again, with whatever was
        // added to it; the embedded engine below gets a fresh copy each time.
        if (!holdsCompany(location, size)) generate(location, size);
        vacuum(location);
        return location;
    }
    fs::create_directories(folder);
    const fs::path stored = folder / (size.name + "-" + cacheKey() + ".sqlite");
    if (!fs::exists(stored)) {
        // The company is built under another name and renamed when complete, so a file with the
        // final name is never half filled. What an interrupted run left behind is removed first.
        const fs::path making = fs::path(stored).concat(".making");
        fs::remove(making);
        generate(making.string(), size);
        fs::rename(making, stored);
    }
    const fs::path working = folder / ("working-" + size.name + ".sqlite");
    // The side files of the last working copy must go as well, or SQLite could take them for part
    // of the new one. The empty suffix removes the database file, which copy_file() would refuse
    // to overwrite.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(working).concat(suffix));
    fs::copy_file(stored, working);
    return working.string();
}

}  // namespace stock::bench
