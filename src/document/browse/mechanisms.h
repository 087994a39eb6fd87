#pragma once

#include "src/document/browse/browse.h"

// What a document browse is made of. Each adds its rules to the window.
namespace stock {

/// Tells the host who is in the browse, and which kind of document is being worked on.
void reportToHost(DocumentBrowse& browse);
/// Takes from the window what the user has no right to. The Print button sees to itself.
void applyRights(DocumentBrowse& browse);
/// The rows that the user may see, and the columns as the settings want them.
void listDocuments(DocumentBrowse& browse, const Sql& ofKind);
/// Nothing is inserted, deleted or posted in a closed period, even one that was closed a moment ago.
void guardClosedPeriod(DocumentBrowse& browse);
/// Enables the buttons that the highlighted document allows.
void followRowStates(DocumentBrowse& browse);

/// Insert, Change and Delete, through the header form.
void offerUpdates(DocumentBrowse& browse);
void offerApproval(DocumentBrowse& browse);
void offerPosting(DocumentBrowse& browse);
void offerVoiding(DocumentBrowse& browse);
void offerChangeOfNumber(DocumentBrowse& browse);

}  // namespace stock
