#pragma once

// Remarks may be written whatever the state of their document. One inserted with Number 0 gets the next number.
namespace stock {

void registerRemarkRules();

}  // namespace stock
