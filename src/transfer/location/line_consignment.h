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
    /// As much of `maximum` as the remaining credit leaves room for at the line's price, so that a lot form, which
    /// stores at once, cannot take the line past the credit limit.
    Decimal4 cappedByCredit(const Decimal4& maximum) const;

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
