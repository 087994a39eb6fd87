#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/clerk.h"

namespace stock::bench {

using Seconds = double;

/// The company's own item that a line takes, in turn.
std::string itemForLine(int line, int items);

/// A kind of document as a clerk enters it: its browse, what its header form needs before it takes lines, and one
/// line through the line form that the header's Insert opens. Another kind is one more of these.
struct EnteredKind {
    std::string name;
    void (*browse)();
    std::string type;
    /// Who enters, approves and posts it.
    std::string login;
    std::function<void(Clerk&)> completeHeader;
    /// The item is the one that `item` gives; the form is closed again by its OK.
    std::function<void(Clerk&, const std::string& item)> enterLine;
    /// The item that a line takes, in turn, of the company's `items`.
    std::function<std::string(int line, int items)> item = itemForLine;
    /// What the lines draw on, put in place before the clock starts, on the calling thread's connection; nothing
    /// when empty.
    std::function<void(int items)> stockUp;
    /// Each line of the posted document must have drawn its quantity from cost layers.
    bool drawsLayers = false;
    /// How many times the debit adjustment's limit the kind may take; a transfer moves two lines for each one typed.
    double allowance = 1;
};

/// Each is entered, approved and posted with 100 lines, in the small company and in the large one.
extern const std::vector<EnteredKind> enteredKinds;

/// 101 small configuration rows, each inserted in a transaction of its own, on a connection of its own.
Seconds floorOf(const std::string& location);

/// From the browse's Insert to the posted document: the header, `lines` lines, its save, approval and posting.
Seconds enterApproveAndPost(const std::string& location, const EnteredKind& kind, int lines, int items);

/// Documents entered, approved and posted per second: by one clerk alone, and by several at once, each on a thread and
/// a connection of its own, as each of the program's windows is, and on items that no other clerk takes.
struct Throughput {
    double alone = 0;
    double together = 0;
    int documentsAlone = 0;
    int documentsTogether = 0;
};
/// Each clerk enters documents of `lines` lines, one after another, for `shift`; `clerks` times `lines` must not exceed
/// the company's `items`.
Throughput throughput(const std::string& location, const EnteredKind& kind, int clerks, int lines, int items,
                      Seconds shift);

struct LineTimes {
    /// Each line's, from the header form's Insert to the line form's OK.
    std::vector<Seconds> times;
    /// The statements that a line sends on average, commits included.
    double statements = 0;
};
/// Of each line in a document of `lines` lines.
LineTimes lineTimes(const std::string& location, const EnteredKind& kind, int lines, int items);

struct BrowseTimes {
    Seconds firstPage = 0;
    Seconds nextPage = 0;
    Seconds locate = 0;
    Seconds itemList = 0;
    Seconds locationList = 0;
};
/// Each the median of several tries. `number` is a document of the current period that the locator must find.
BrowseTimes browseTimes(const std::string& location, const EnteredKind& kind, const std::string& number);

/// How long the item pick list with balances takes to open on a location transfer's line, the median of several tries.
Seconds transferItemListTime(const std::string& location);

struct SortTime {
    std::string column;
    Seconds time = 0;
};
/// The slowest column by which the browse sorts, each column sorted both ways.
SortTime slowestSort(const std::string& location, const EnteredKind& kind);

struct Memory {
    long firstPage = 0;
    long lastPage = 0;
    int pages = 0;
};
/// The resident set of the process, in bytes, at the browse's first page and once it has paged to the period's end.
Memory memoryWhileScrolling(const std::string& location, const EnteredKind& kind);

}  // namespace stock::bench
