#pragma once

#include <optional>

#include "src/document/line/form.h"
#include "src/transfer/location/consignment.h"

namespace stock {

/// A line into a consignment location has that location's price, shows it, and must fit the credit that remains.
class ConsignedLine {
public:
    explicit ConsignedLine(LineForm& form);

    /// A To location that has no row leaves the price as it was.
    void priceItem();
    /// Also decides whether OK is in use.
    Refusal checkCredit();
    /// As much of `maximum` as the remaining credit leaves room for at the line's price, so that a lot form, which
    /// stores at once, cannot take the line past the credit limit.
    Decimal4 cappedByCredit(const Decimal4& maximum);

private:
    const Destination& destination();
    /// What the line may be worth at its To location while a limit applies there: the credit left, with what the
    /// stored line brought there free again. It is read when a line is shown, and again whenever the To location
    /// changes, as an order line changes it.
    const std::optional<Decimal>& credit();
    void readCredit(const Decimal& ownAmount);
    void showPrice();

    LineForm& form_;
    /// The To location for which `destination_` was read.
    std::string destinationId_;
    Destination destination_;
    /// The To location for which `credit_` was read.
    std::string creditId_;
    std::optional<Decimal> credit_;
    /// What the stored line brings to that location.
    Decimal ownAmount_;
};

}  // namespace stock
