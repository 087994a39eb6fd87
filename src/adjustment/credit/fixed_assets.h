#pragma once

#include "platform/runtime/message.h"
#include "platform/runtime/result.h"

// A credit adjustment can turn stock into fixed assets. The checks are of the document in the header buffer.
namespace stock {

/// For approval: the document's entity may use its type for fixed assets.
Refusal needsValidFixedAssetType();
/// The same of an approved document whose stored contra account has just changed, inside the change's transaction.
Status keepsValidFixedAssetType();
/// For unapproval: no addition made from its lines is approved, and the user agrees to give up the others.
Refusal needsFixedAssetsReleased();
/// For unposting: no addition made from its lines is posted.
Refusal needsFixedAssetsNotPosted();

}  // namespace stock
