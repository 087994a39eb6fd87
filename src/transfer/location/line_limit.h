#pragma once

#include "src/document/line/form.h"

namespace stock {

/// The most that a line may move: the stock of its From location, or less where a cost-simulation line or an order
/// line has less outstanding. Services are not exempt.
class QuantityLimit {
public:
    const Decimal4& maximum() const { return maximum_; }

    void clear() { maximum_ = inStock_ = 0; }
    /// `own` is what the stored line has already taken off the balance and off what is outstanding.
    void read(const Decimal& own = 0);
    Refusal check(LineForm& form) const;

private:
    Decimal4 inStock_;
    Decimal4 maximum_;
};

/// Ties a new item to its line of the header's cost simulation: the first that is outstanding, else the first.
void linkToSimulation();

}  // namespace stock
