#pragma once

#include <optional>

#include "src/document/line/form.h"

namespace stock {

/// A line into a consignment location has that location's price, shows it, and must fit the credit that remains.
class ConsignedLine {
public:
    explicit ConsignedLine(LineForm& form);

    void priceItem();
    /// Also decides whether OK is in use.
    Refusal checkCredit();

private:
    const std::optional<INLOCATION>& dealer();
    void readCredit();
    void showPrice();

    LineForm& form_;
    /// The To location for which `dealer_` was read.
    std::string dealerId_;
    std::optional<INLOCATION> dealer_;
    /// With the amount that the stored line had, which is free again. Nothing while no limit applies.
    std::optional<Decimal> credit_;
};

}  // namespace stock
