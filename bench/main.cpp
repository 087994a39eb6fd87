// How fast a clerk works in a small company and in a large one, on both engines, against limits that are multiples of
// the floor: 101 plain inserts, each its own commit, on the same engine in the same run; the floor and each 100-line
// document are the middle one of three tries. Eight clerks at once are measured against one alone, and the program's
// start against a bare Qt window's, which needs a display.
//
// usage: stock_bench FOLDER [--small]             measures, with the companies stored in FOLDER; --small leaves the
//                                                 large one out
//        stock_bench --prepare FOLDER [--small]   only makes the companies that are not yet stored
//        stock_bench --key                        the name under which the companies are stored, and those of their
//                                                 databases on the server
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/companies.h"
#include "bench/desktop.h"
#include "bench/works.h"

namespace stock::bench {
namespace {

/// The driver reports what a user could not have done as a failure; here it spoils the whole run.
class FailureCount : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        ++failures;
        std::cerr << "failure: " << result.message() << "\n";
    }
    /// The clerks who work at once fail on their own threads.
    std::atomic<int> failures = 0;
};

std::string milliseconds(Seconds time) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", time * 1000);
    return text;
}

std::string megabytes(long bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", bytes / 1048576.0);
    return text;
}

struct Row {
    std::string work;
    std::string engine;
    std::string measured;
    std::string limit;
    /// Empty for a figure that others are measured against.
    std::string verdict;
};

class Table {
public:
    void reference(std::string work, Engine engine, std::string measured) {
        print({std::move(work), nameOf(engine), std::move(measured), "", ""});
    }
    void check(std::string work, Engine engine, std::string measured, std::string limit, bool ok) {
        if (!ok) ++misses;
        print({std::move(work), nameOf(engine), std::move(measured), std::move(limit), ok ? "ok" : "MISS"});
    }
    void heading() { print({"work", "engine", "measured", "limit", "verdict"}); }

    int misses = 0;

private:
    static void print(const Row& row) {
        std::printf("%-44s %-11s %12s  %-36s %s\n", row.work.c_str(), row.engine.c_str(), row.measured.c_str(),
                    row.limit.c_str(), row.verdict.c_str());
        std::fflush(stdout);
    }
};

std::string times(double factor, const std::string& of, Seconds base) {
    std::ostringstream text;
    text << "<= " << factor << " x " << of << " = " << milliseconds(factor * base);
    return text.str();
}

void checkTimes(Table& table, const std::string& work, Engine engine, Seconds small, Seconds large, Seconds floor) {
    table.reference(work + ", small", engine, milliseconds(small));
    table.check(work + ", large", engine, milliseconds(large),
                times(2, "small", small) + " or floor " + milliseconds(floor), large <= 2 * small || large <= floor);
}

std::string decimal(double value, const char* unit = "") {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%s", value, unit);
    return text;
}

/// Clerks on PostgreSQL, each at a window of their own and on their own items, must not wait on one another.
void measureTogether(Table& table, Engine engine, const std::string& location) {
    constexpr int clerks = 8, lines = 10;
    constexpr Seconds shift = 10;
    const Throughput rate = throughput(location, enteredKinds.front(), clerks, lines, smallCompany.items, shift);
    table.reference("10-line debits posted, 1 clerk: " + std::to_string(rate.documentsAlone), engine,
                    decimal(rate.alone, "/s"));
    table.reference("the same, 8 clerks at once: " + std::to_string(rate.documentsTogether), engine,
                    decimal(rate.together, "/s"));
    table.check("8 clerks at once / 1 alone", engine, decimal(rate.together / rate.alone, " x"), ">= 3 x",
                rate.together >= 3 * rate.alone);
}

/// The program on the large company, started as its users start it and worked by keyboard, against a bare Qt window.
void measureDesktop(Table& table, Engine engine, const std::filesystem::path& folder,
                    const std::vector<std::string>& arguments) {
    constexpr long mostBytes = 80L * 1024 * 1024;
    const std::filesystem::path working = folder / "desktop";
    std::filesystem::create_directories(working);
    std::filesystem::remove(working / "desktop.log");
    const DesktopStart start = desktopStart(arguments, working);
    table.reference("bare Qt window shown", engine, milliseconds(start.bareWindow));
    table.check("program's menu shown, large", engine, milliseconds(start.program),
                times(3, "bare window", start.bareWindow), start.program <= 3 * start.bareWindow);
    const DesktopMemory memory = desktopMemory(arguments, working);
    table.reference("program, browse and form open: resident", engine, megabytes(memory.resident));
    table.check("program, browse and form open: peak", engine, megabytes(memory.peak), "<= " + megabytes(mostBytes),
                memory.peak <= mostBytes);
}

Seconds floorFor(const std::string& location) {
    std::vector<Seconds> tries;
    for (int round = 0; round < 3; ++round) tries.push_back(floorOf(location));
    std::sort(tries.begin(), tries.end());
    return tries[1];
}

void measure(Table& table, Engine engine, const std::filesystem::path& folder, bool withLarge) {
    // The browse, its lists and the long document are those of the first kind.
    const EnteredKind& kind = enteredKinds.front();
    const std::string small = prepareCompany(engine, smallCompany, folder);
    const std::string large = withLarge ? prepareCompany(engine, largeCompany, folder) : "";
    // The copies just made are still being written out, and would slow every commit that is measured.
    sync();

    const Seconds floor = floorFor(small);
    table.reference("floor: 101 inserts, each committed", engine, milliseconds(floor));

    const double factor = engine == Engine::SQLite ? 10 : 20;
    // As the floor, the middle one of three, so that a moment when the machine is busy elsewhere does not decide.
    const auto middleOfThree = [](const std::function<Seconds()>& measured) {
        std::vector<Seconds> tries;
        for (int round = 0; round < 3; ++round) tries.push_back(measured());
        std::sort(tries.begin(), tries.end());
        return tries[1];
    };
    for (const EnteredKind& entered : enteredKinds) {
        const Seconds enteredSmall =
            middleOfThree([&] { return enterApproveAndPost(small, entered, 100, smallCompany.items); });
        const double allowed = factor * entered.allowance;
        table.check("100-line " + entered.name + " posted, small", engine, milliseconds(enteredSmall),
                    times(allowed, "floor", floor), enteredSmall <= allowed * floor);
        if (!withLarge) continue;
        const Seconds enteredLarge =
            middleOfThree([&] { return enterApproveAndPost(large, entered, 100, largeCompany.items); });
        table.check("100-line " + entered.name + " posted, large", engine, milliseconds(enteredLarge),
                    times(1.5, "small", enteredSmall), enteredLarge <= 1.5 * enteredSmall);
    }

    const BrowseTimes browsedSmall = browseTimes(small, kind, numberInCurrentPeriod(smallCompany));
    const Seconds balancesSmall = transferItemListTime(small);
    if (withLarge) {
        const BrowseTimes browsedLarge = browseTimes(large, kind, numberInCurrentPeriod(largeCompany));
        checkTimes(table, "browse: first page", engine, browsedSmall.firstPage, browsedLarge.firstPage, floor);
        checkTimes(table, "browse: next page", engine, browsedSmall.nextPage, browsedLarge.nextPage, floor);
        checkTimes(table, "browse: locate a number", engine, browsedSmall.locate, browsedLarge.locate, floor);
        checkTimes(table, "item pick list", engine, browsedSmall.itemList, browsedLarge.itemList, floor);
        checkTimes(table, "location pick list", engine, browsedSmall.locationList, browsedLarge.locationList, floor);
        checkTimes(table, "item pick list with balances", engine, balancesSmall, transferItemListTime(large), floor);

        const SortTime sorted = slowestSort(large, kind);
        table.check("large browse sorted, slowest: " + sorted.column, engine, milliseconds(sorted.time),
                    times(5, "floor", floor), sorted.time <= 5 * floor);
    } else {
        table.reference("browse: first page, small", engine, milliseconds(browsedSmall.firstPage));
        table.reference("browse: next page, small", engine, milliseconds(browsedSmall.nextPage));
        table.reference("browse: locate a number, small", engine, milliseconds(browsedSmall.locate));
        table.reference("item pick list, small", engine, milliseconds(browsedSmall.itemList));
        table.reference("location pick list, small", engine, milliseconds(browsedSmall.locationList));
        table.reference("item pick list with balances, small", engine, milliseconds(balancesSmall));
    }

    // The lines around the 10th and the 500th, so that one slow moment does not decide.
    const LineTimes entered = lineTimes(withLarge ? large : small, kind, 505, smallCompany.items);
    const std::vector<Seconds>& lines = entered.times;
    auto around = [&](int line) { return std::vector<Seconds>(lines.begin() + line - 6, lines.begin() + line + 5); };
    auto middle = [](std::vector<Seconds> some) {
        std::sort(some.begin(), some.end());
        return some[some.size() / 2];
    };
    const Seconds tenth = middle(around(10)), fiveHundredth = middle(around(500));
    char statements[32];
    std::snprintf(statements, sizeof statements, "%.1f", entered.statements);
    table.reference("statements per line", engine, statements);
    table.reference("10th line of a document", engine, milliseconds(tenth));
    table.check("500th line of a document", engine, milliseconds(fiveHundredth), times(2, "10th", tenth),
                fiveHundredth <= 2 * tenth);

    if (withLarge) {
        const Memory memory = memoryWhileScrolling(large, kind);
        table.reference("memory at the large browse's first page", engine, megabytes(memory.firstPage));
        std::ostringstream work;
        work << "memory after " << memory.pages << " pages, a whole period";
        table.check(work.str(), engine, megabytes(memory.lastPage),
                    "<= 1.2 x first page = " + megabytes(static_cast<long>(1.2 * memory.firstPage)),
                    memory.lastPage <= 1.2 * memory.firstPage);

        const std::string login = "APPROVER1";
        measureDesktop(table, engine, folder,
                       engine == Engine::SQLite
                           ? std::vector<std::string>{"--database", std::filesystem::absolute(large), "--login", login}
                           : std::vector<std::string>{"--database", serverLocationFor(largeCompany, login)});
    }
    if (engine == Engine::PostgreSQL) measureTogether(table, engine, small);
}

int run(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--key") {
        std::cout << cacheKey() << " " << serverDatabaseName(smallCompany) << " " << serverDatabaseName(largeCompany)
                  << "\n";
        return 0;
    }
    auto* failures = new FailureCount;
    testing::UnitTest::GetInstance()->listeners().Append(failures);
    std::vector<Engine> engines{Engine::SQLite};
    if (std::getenv("STOCK_TEST_POSTGRES")) engines.push_back(Engine::PostgreSQL);
    const bool prepareOnly = !arguments.empty() && arguments[0] == "--prepare";
    const std::vector<std::string> rest(arguments.begin() + (prepareOnly ? 1 : 0), arguments.end());
    if (rest.empty() || rest.size() > 2 || (rest.size() == 2 && rest[1] != "--small")) {
        std::cerr << "usage: stock_bench [--prepare] FOLDER [--small] | --key\n";
        return 2;
    }
    const bool withLarge = rest.size() == 1;
    if (prepareOnly) {
        for (Engine engine : engines) {
            prepareCompany(engine, smallCompany, rest[0]);
            if (withLarge) prepareCompany(engine, largeCompany, rest[0]);
        }
        return failures->failures ? 1 : 0;
    }
    Table table;
    table.heading();
    for (Engine engine : engines) measure(table, engine, rest[0], withLarge);
    if (failures->failures) {
        std::cerr << failures->failures << " failures spoil the run\n";
        return 1;
    }
    if (table.misses) std::cout << table.misses << " limits missed\n";
    return table.misses ? 1 : 0;
}

}  // namespace
}  // namespace stock::bench

int main(int argc, char** argv) {
    try {
        return stock::bench::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "stock_bench: " << error.what() << "\n";
        return 1;
    }
}
