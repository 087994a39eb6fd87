#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "tests/support/clerk.h"

// What a test of a failure looks at once it is over: the documents that were committed, those whose entry was left
// unfinished, and the clerk who deletes these in their browse.
namespace stock {

/// A committed document as its neighbours see it: number, posted, void, lines, lots and approvals.
using KeptDocument = std::tuple<std::string, int, int, int, int, int>;

/// Every document of the company, by site and sys, on the calling thread's connection.
std::vector<KeptDocument> committedDocuments();
/// The temporary ":" numbers of the documents whose entry was not finished.
std::vector<std::string> unfinishedDocuments();

/// Whether the document of this number is posted, and whether its journal is there.
bool isPosted(const std::string& number);
bool hasJournal(const std::string& number);

/// Leaves every window as a user would, saying yes to each question and reading each box.
void leaveEveryWindow(Clerk& clerk);
/// Opens the browse, highlights the document and deletes it there, saying yes to each question. A box fails the test.
void deleteInBrowse(Clerk& clerk, void (*browse)(), const std::string& number);

}  // namespace stock
