/*
 * Drives the program's forms through Clerk as a user would and times entering, browsing and
 * sorting stock documents. An EnteredKind supplies what differs between kinds of document, and
 * enterOne turns it into one complete document, both for the single timing and for the shifts of
 * parallel clerks. Stocking up and the checks of stored rows stay outside the timed parts, on
 * connections of their own. An unexpected box, form depth or stored row throws through expect, so
 * such a run gives no figure.
 */
#include "bench/works.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/database/database.h"
#include "platform/host/globals.h"
#include "platform/records/documents.h"
#include "src/adjustment/credit/browse.h"
#include "src/adjustment/debit/browse.h"
#include "src/transfer/location/browse.h"
#include "tests/support/books.h"

namespace stock::bench {
namespace {

using Clock = std::chrono::steady_clock;

Seconds since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

template <class Work>
Seconds timed(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return since(start);
}

// Takes a copy because it sorts. Five tries give index 2, the middle one; the ten page times of
// browseTimes give index 5, the upper of the two middle ones, without averaging. The vector must
// not be empty.
Seconds median(std::vector<Seconds> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

[[noreturn]] void lost(const std::string& what) { throw std::runtime_error(what); }

void expect(bool holds, const std::string& what) {
    if (!holds) lost(what);
}

std::unique_ptr<Database> connectTo(const std::string& location) {
    auto database = Database::open(location);
    if (!database) lost("Cannot open " + location + ": " + database.error().message);
    return std::move(*database);
}

/// A line of an item that never was at the location brings a note first.
void passNewBalanceNote(Clerk& clerk) {
    if (!clerk.boxIsUp()) return;
    const std::string note = clerk.message();
    expect(note.find("it will be created now") != std::string::npos, "Unexpected box: " + note);
}

// A browse is a function without parameters, so the document type reaches it through GLO, set on
// the clerk's own thread before the browse opens.
Clerk& openBrowse(Clerk& clerk, const EnteredKind& kind) {
    clerk.onThread([&] { GLO.INTRTYPE = kind.type; });
    return clerk.open(kind.browse);
}

/// Leaves the header form, which the browse's Insert opened, without keeping the document.
void cancelHeader(Clerk& clerk) {
    if (clerk.press("?CANCEL").boxIsUp()) clerk.answer(Answer::Yes);
}

/// Items costed first in, first out, that no generated document has moved: as many as the lines of a document take.
constexpr int fifoItems = 100;

std::string fifoItemForLine(int line, int items) {
    const std::string digits = std::to_string(line % std::min(items, fifoItems) + 1);
    return "F" + std::string(4 - digits.size(), '0') + digits;
}

/// Two layers of 4 at MAIN-A for each FIFO item, the second dearer, each from a debit adjustment: a line of 3 draws
/// from the first layer, or, where an earlier document took 3 already, from both. The items are made where missing.
void stockFifoItems(int items) {
    const int count = std::min(items, fifoItems);
    // Items that exist already are passed over by the conflict clause, so this step can be
    // repeated. The receipts below it are not: every call adds two more layers for each item.
    const Status made = db().transaction([&]() -> Status {
        for (int item = 0; item < count; ++item) {
            const std::string id = fifoItemForLine(item, items);
            TRY(db().execute(sql("insert into DBA.INItem (ItemID, Description, Barcode, UnitSetID, ValueMtd, Lot_, "
                                 "ItemType, VolumeItem, Inventory_Unit, Unit2, sales_unit, sales_price, sales_ccy, "
                                 "ItemGroupID, GL_GroupID) values (?, ?, ?, 'PCS', 'FIFO', 0, 1, 0, 'PCS', 'PCS', "
                                 "'PCS', 100, 'IDR', 1, 'GOODS') on conflict do nothing",
                                 id, "FIFO item " + id.substr(1), "3" + id.substr(1))));
        }
        return {};
    });
    // The message is assembled even on success, so the error is read only where there is one.
    expect(static_cast<bool>(made), "Cannot make the FIFO items" + (made ? "" : ": " + made.error().message));
    // The cheaper receipt goes in first, to be used up first. After a document has taken 3 of an
    // item, 1 is left at 100; the next line of 3 takes that 1 and 2 at 120, together 340. With 100
    // items, a document of 5 lines and one of 100 take at most 6 of these 8.
    for (const Decimal price : {Decimal(100), Decimal(120)}) {
        TestDocument received{.type = "DB", .manual = true, .state = DocumentState::Approved};
        for (int item = 0; item < count; ++item)
            received.lines.push_back({fifoItemForLine(item, items), "MAIN-A", 4, price});
        putDocument(received);
    }
}

/// Each line drew all its quantity from layers of its FIFO item.
void expectDrawnFromLayers(const std::string& number) {
    // Counts the lines that break the rule, so 0 is the good result. Without isnull, a line that
    // has no layer rows would compare with null and slip through uncounted.
    const auto undrawn = db().scalar<int>(
        sql("select count(*) from DBA.INTransHdr h join DBA.INTransDtl d on d.SiteID=h.SiteID and d.Sys=h.Sys "
            "join DBA.INItem i on i.ItemID=d.ItemID where h.TrNo=? and (i.ValueMtd<>'FIFO' or d.Qty=0 or "
            "abs(d.Qty)<>isnull((select sum(f.QT) from DBA.INTransFIFODtl f where f.SiteID=d.SiteID and "
            "f.Sys=d.Sys and f.LineNo=d.LineNo and f.FIFO_ID<>0), 0))",
            number));
    expect(undrawn && *undrawn == 0, "Lines of " + number + " drew no FIFO layers for their quantity");
}

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field is the resident set in pages; the first is read only to get past it. A
    // failed read leaves 0, which the check catches.
    statm >> pages >> resident;
    expect(resident > 0, "Cannot read the resident set from /proc/self/statm");
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

const std::vector<EnteredKind> enteredKinds{
    {
        .name = "debit adjustment",
        .browse = TADJUSTDB,
        .type = "DB",
        .login = "APPROVER1",
        .completeHeader = [](Clerk& clerk) { clerk.type("?LOC:COACODE", "5100"); },
        .enterLine =
            [](Clerk& clerk, const std::string& item) {
                // The note can come up once the location is known, so it is dealt with before the
                // quantity is typed.
                clerk.type("?INT2:ITEMID", item).type("?INT2:LOCATIONID", "MAIN-A");
                passNewBalanceNote(clerk);
                clerk.type("?INT2:QT", "3").press("?OK");
            },
    },
    {
        .name = "location transfer",
        .browse = TLOCTRANSFER,
        .type = "LT",
        .login = "APPROVER1",
        .completeHeader =
            [](Clerk& clerk) { clerk.type("?INT4:LOCATIONID", "MAIN-A").type("?INT4:LOCATIONID2", "MAIN-B"); },
        .enterLine =
            [](Clerk& clerk, const std::string& item) {
                clerk.type("?INT2:ITEMID", item).type("?INT2:QT", "1").press("?OK");
            },
        .allowance = 1.5,
    },
    {
        .name = "credit adjustment",
        .browse = TADJUSTCR,
        .type = "CR",
        .login = "APPROVER1",
        .completeHeader = [](Clerk& clerk) { clerk.type("?LOC:COACODE", "5100"); },
        .enterLine =
            [](Clerk& clerk, const std::string& item) {
                // No new-balance note is looked for: where stockFifoItems has run, its receipts
                // have already brought the items to MAIN-A.
                clerk.type("?INT2:ITEMID", item).type("?INT2:LOCATIONID", "MAIN-A").type("?INT2:QT", "3").press("?OK");
            },
        .item = fifoItemForLine,
        .stockUp = stockFifoItems,
        .drawsLayers = true,
    }};

std::string itemForLine(int line, int items) {
    const std::string digits = std::to_string(line % items + 1);
    return "I" + std::string(4 - digits.size(), '0') + digits;
}

Seconds floorOf(const std::string& location) {
    const ThreadConnection connection(connectTo(location));
    auto clear = [] {
        if (!db().execute(sql("delete from DBA.ZKConfig where ConfigID like 'FloorRow%'"))) lost("Cannot clear");
    };
    // Needed before the clock as well, because a run that threw halfway leaves its rows behind.
    clear();
    // No transaction encloses the loop, since a single commit for all 101 rows would hide the cost
    // per commit.
    const Seconds time = timed([] {
        for (int row = 0; row < 101; ++row)
            if (const Status written =
                    db().execute(sql("insert into DBA.ZKConfig (ConfigID, ConfigValue) values (?, ?)",
                                     "FloorRow" + std::to_string(row), "1"));
                !written)
                lost("The floor's insert: " + written.error().message);
    });
    clear();
    return time;
}

namespace {

/// Answers the document's number.
std::string enterOne(Clerk& clerk, const EnteredKind& kind, int lines, int items) {
    // Insert on the browse opens the header, and each further Insert a line form that enterLine
    // closes again. The last OK therefore falls on the header; a line form left open would take it
    // instead, and the depth check would fail.
    clerk.press("?INSERT");
    kind.completeHeader(clerk);
    for (int line = 0; line < lines; ++line) {
        clerk.press("?INSERT");
        kind.enterLine(clerk, kind.item(line, items));
    }
    clerk.press("?OK");
    expect(clerk.depth() == 1, "The header form stayed open: " + clerk.title());
    const std::string number = clerk.cell("No");
    clerk.press("?APPROVE");
    clerk.press("?POST");
    return number;
}

/// A transfer line's companion is not a line that the clerk entered.
void expectPosted(const std::string& number, int lines) {
    // A transfer stores a companion row for each typed line. Leaving out TransferIn makes 100
    // typed lines count as 100 again, so one check serves every kind.
    const auto stored = db().rows<int, int, int>(
        sql("select h.Approved, h.Posted, (select count(*) from DBA.INTransDtl d where d.SiteID=h.SiteID and "
            "d.Sys=h.Sys and d.TransCode<>?) from DBA.INTransHdr h where h.TrNo=?",
            TransCode::TransferIn, number));
    expect(stored && stored->size() == 1, "The document " + number + " is not stored");
    const auto [approved, posted, lineCount] = stored->front();
    expect(approved == 1 && posted == 1 && lineCount == lines,
           "The document " + number + " is not approved and posted with its " + std::to_string(lines) + " lines");
}

}  // namespace

Seconds enterApproveAndPost(const std::string& location, const EnteredKind& kind, int lines, int items) {
    if (kind.stockUp) {
        const ThreadConnection connection(connectTo(location));
        kind.stockUp(items);
    }
    Clerk clerk(location, kind.login);
    openBrowse(clerk, kind);
    // A short document first, so that neither company pays alone for what the first one costs.
    const std::string first = enterOne(clerk, kind, 5, items);
    std::string number;
    const Seconds time = timed([&] { number = enterOne(clerk, kind, lines, items); });
    clerk.key(Key::Esc);

    const ThreadConnection connection(connectTo(location));
    expectPosted(first, 5);
    expectPosted(number, lines);
    // Comes after expectPosted, because the layer check alone would pass a number that has no
    // lines at all.
    if (kind.drawsLayers) {
        expectDrawnFromLayers(first);
        expectDrawnFromLayers(number);
    }
    return time;
}

namespace {

struct Shift {
    std::vector<std::string> numbers;
    Clock::time_point finished;
};

struct Done {
    int documents = 0;
    double perSecond = 0;
};

/// Of clerks who start together and each enter documents until the shift is over; a document begun before the end is
/// finished, and counts. Each clerk enters one first, before the clock starts.
Done shiftOf(const std::string& location, const EnteredKind& kind, int clerks, int lines, int items, Seconds shift) {
    // Sized before the threads start, so no element moves and each thread writes to its own
    // without a lock.
    std::vector<Shift> shifts(static_cast<std::size_t>(clerks));
    // `ready` holds this thread until every clerk has entered a first document; `started` then
    // releases them together. `end` is written before `started` opens and read after the wait, so
    // the latch also orders that access.
    std::latch ready(clerks), started(1);
    Clock::time_point start, end;
    std::mutex failing;
    std::string failure;
    {
        // The threads join where this block ends, so `shifts` and `failure` are read afterwards
        // without the lock.
        std::vector<std::jthread> desks;
        for (int clerk = 0; clerk < clerks; ++clerk)
            desks.emplace_back([&, clerk] {
                EnteredKind own = kind;
                own.item = [clerk, lines](int line, int count) { return itemForLine(clerk * lines + line, count); };
                // Makes each clerk count down exactly once. A clerk that failed early without
                // counting would leave ready.wait() blocked for good, and a second count would
                // exceed what the latch allows.
                bool counted = false;
                try {
                    Clerk desk(location, own.login);
                    openBrowse(desk, own);
                    enterOne(desk, own, lines, items);
                    ready.count_down();
                    counted = true;
                    started.wait();
                    while (Clock::now() < end) shifts[clerk].numbers.push_back(enterOne(desk, own, lines, items));
                    shifts[clerk].finished = Clock::now();
                    desk.key(Key::Esc);
                } catch (const std::exception& fault) {
                    const std::lock_guard lock(failing);
                    failure = fault.what();
                    if (!counted) ready.count_down();
                }
            });
        ready.wait();
        start = Clock::now();
        end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(shift));
        started.count_down();
    }
    if (!failure.empty()) lost(failure);
    const ThreadConnection connection(connectTo(location));
    Clock::time_point last = start;
    Done done;
    for (const Shift& each : shifts) {
        for (const std::string& number : each.numbers) expectPosted(number, lines);
        done.documents += static_cast<int>(each.numbers.size());
        last = std::max(last, each.finished);
    }
    // Divides by the time until the last clerk finished, not by the nominal shift, since late
    // documents count too. Of a 60-second shift, 126 documents whose last clerk finishes after 63
    // seconds give 2 per second.
    done.perSecond = done.documents / std::chrono::duration<double>(last - start).count();
    return done;
}

}  // namespace

Throughput throughput(const std::string& location, const EnteredKind& kind, int clerks, int lines, int items,
                      Seconds shift) {
    // With 4 clerks, 25 lines and 100 items, the last line has index 99 and takes I0100. A fifth
    // clerk would wrap round to I0001 and share the first clerk's items.
    expect(clerks * lines <= items, "Too few items for each clerk to have its own");
    const Done alone = shiftOf(location, kind, 1, lines, items, shift);
    const Done together = shiftOf(location, kind, clerks, lines, items, shift);
    return {alone.perSecond, together.perSecond, alone.documents, together.documents};
}

LineTimes lineTimes(const std::string& location, const EnteredKind& kind, int lines, int items) {
    Clerk clerk(location, kind.login);
    openBrowse(clerk, kind).press("?INSERT");
    kind.completeHeader(clerk);
    LineTimes measured;
    // Only the clerk's thread works while a line is entered.
    std::atomic<long> statements = 0;
    // Goes in after the header is complete and comes out before the cancel, so only the lines'
    // statements count; the good status lets each one through. 450 statements over 100 lines give
    // 4.5, and `lines` must not be 0.
    checkStatementsWith([&](const Sql&) {
        ++statements;
        return Status();
    });
    for (int line = 0; line < lines; ++line)
        measured.times.push_back(timed([&] {
            clerk.press("?INSERT");
            kind.enterLine(clerk, kind.item(line, items));
        }));
    checkStatementsWith({});
    measured.statements = static_cast<double>(statements) / lines;
    // Two forms must be left, the browse and the header; the document itself is never saved.
    expect(clerk.depth() == 2, "A line form stayed open");
    cancelHeader(clerk);
    clerk.key(Key::Esc);
    return measured;
}

BrowseTimes browseTimes(const std::string& location, const EnteredKind& kind, const std::string& number) {
    constexpr int tries = 5;
    Clerk clerk(location, kind.login);
    // Set once here and not through openBrowse, so that the timed part holds nothing but the
    // opening itself.
    clerk.onThread([&] { GLO.INTRTYPE = kind.type; });
    std::vector<Seconds> opened, paged, located, items, locations;
    for (int round = 0; round < tries; ++round) {
        opened.push_back(timed([&] { clerk.open(kind.browse); }));
        expect(!clerk.column("No").empty(), "The browse lists nothing");
        clerk.click("?LIST");
        for (int page = 0; page < 2; ++page) paged.push_back(timed([&] { clerk.key(Key::PageDown); }));
        located.push_back(timed([&] { clerk.type("?LOCATOR", number); }));
        expect(clerk.cell("No") == number, "The locator did not find " + number);
        clerk.key(Key::Esc);
    }
    // Builds the stack up to a line form: browse 1, header 2, line form 3. An opened lookup
    // therefore stands at depth 4, and Esc leads back to the line form for the next round.
    openBrowse(clerk, kind).press("?INSERT");
    kind.completeHeader(clerk);
    clerk.press("?INSERT");
    for (int round = 0; round < tries; ++round) {
        items.push_back(timed([&] { clerk.press("?CALLLOOKUP"); }));
        expect(clerk.depth() == 4, "The item list did not open");
        clerk.key(Key::Esc);
    }
    // With a single item to choose from, the turn gives I0001 or F0001. The line has its item
    // before the location list is opened.
    clerk.type("?INT2:ITEMID", kind.item(0, 1));
    for (int round = 0; round < tries; ++round) {
        locations.push_back(timed([&] { clerk.press("?CALLLOOKUP:2"); }));
        expect(clerk.depth() == 4, "The location list did not open");
        clerk.key(Key::Esc);
    }
    if (clerk.press("?CANCEL").boxIsUp()) clerk.answer(Answer::Yes);
    cancelHeader(clerk);
    clerk.key(Key::Esc);
    return {median(opened), median(paged), median(located), median(items), median(locations)};
}

Seconds transferItemListTime(const std::string& location) {
    constexpr int tries = 5;
    const auto transfer = std::find_if(enteredKinds.begin(), enteredKinds.end(),
                                       [](const EnteredKind& kind) { return kind.type == "LT"; });
    expect(transfer != enteredKinds.end(), "No location transfer is entered");
    Clerk clerk(location, transfer->login);
    openBrowse(clerk, *transfer).press("?INSERT");
    transfer->completeHeader(clerk);
    clerk.press("?INSERT");
    std::vector<Seconds> items;
    for (int round = 0; round < tries; ++round) {
        items.push_back(timed([&] { clerk.press("?CALLLOOKUP"); }));
        expect(clerk.depth() == 4, "The item list with balances did not open");
        expect(!clerk.column("Item ID").empty(), "The item list with balances lists nothing");
        clerk.key(Key::Esc);
    }
    if (clerk.press("?CANCEL").boxIsUp()) clerk.answer(Answer::Yes);
    cancelHeader(clerk);
    clerk.key(Key::Esc);
    return median(items);
}

SortTime slowestSort(const std::string& location, const EnteredKind& kind) {
    Clerk clerk(location, kind.login);
    openBrowse(clerk, kind);
    SortTime slowest;
    // Clicking the same header twice in a row sorts by it both ways.
    for (const std::string& header : clerk.headers())
        for (int way = 0; way < 2; ++way) {
            const Seconds time = timed([&] { clerk.clickHeader(header); });
            expect(!clerk.column("No").empty(), "Sorted by " + header + ", the browse lists nothing");
            // `slowest` starts at 0, so the first time measured replaces it; on a tie the earlier
            // column stays.
            if (time > slowest.time) slowest = {header, time};
        }
    clerk.key(Key::Esc);
    return slowest;
}

Memory memoryWhileScrolling(const std::string& location, const EnteredKind& kind) {
    Clerk clerk(location, kind.login);
    openBrowse(clerk, kind).click("?LIST");
    // Login and opening the browse are already in this figure, so its difference from the last one
    // shows what paging added.
    Memory memory{.firstPage = residentBytes()};
    // Counts the pages after the first: a list that fits on one page gives 0.
    while (!clerk["?LIST"].page.atEnd) {
        clerk.key(Key::PageDown);
        ++memory.pages;
    }
    memory.lastPage = residentBytes();
    clerk.key(Key::Esc);
    return memory;
}

}  // namespace stock::bench
