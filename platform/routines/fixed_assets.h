#pragma once

#include "platform/records/documents.h"

namespace stock {

/// While a credit adjustment to fixed assets is approved, each of its lines has a fixed-asset addition. This makes or
/// removes them as the header changes, and refuses to remove one that the fixed-asset module has approved.
Status followWithFixedAssets(const INTRANSHDR& stored, const INTRANSHDR& wanted);

/// Whether the fixed-asset module has posted an addition that was made from the document.
Result<bool> hasPostedFixedAssets(const INTRANSHDR& document);

}  // namespace stock
