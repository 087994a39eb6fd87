#pragma once

#include <string_view>

#include "platform/records/documents.h"

// Each step is one transaction that judges the document as it is stored, and needs its period open.
namespace stock {

/// Sets Posted and writes the journal. The stock has already moved, with each line.
Status postDocument(std::string_view site, int sys);
Status unpostDocument(std::string_view site, int sys, std::string_view login);
/// Gives the stock back for good.
Status voidDocument(std::string_view site, int sys, std::string_view login);

/// What voiding and deleting share: a locked document gives its stock back, and the variances that stay are journalled.
Status annul(const INTRANSHDR& document);
/// Refuses a document whose period is not open: it may be neither posted nor unposted.
Status needsOpenPeriod(const INTRANSHDR& document);
/// Refuses a document that is void, posted or not approved.
Status needsPostable(const INTRANSHDR& document);

}  // namespace stock
