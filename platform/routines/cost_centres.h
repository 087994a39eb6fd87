#pragma once

namespace stock {

/// The write rules of the allocation lines, which lock their document and refuse when it is gone; and the routines
/// behind the chooser that allocates one dimension in one pass. Each takes the site, the document, the
/// line (0), the module ('IN') and the dimension.
///
///   ZK_InsCCIDTemp   offers the open cost centres; those allocated already start selected, with their shares.
///   ZK_ProrateCCID   gives the selected ones equal shares that add up exactly. It also takes the rate period.
///   ZK_CopyCCID      makes the selected ones the dimension's allocation, in place of what it was.
void registerCostCentreRoutines();

}  // namespace stock
