#pragma once

#include <optional>

#include "platform/records/outstanding.h"
#include "platform/records/transaction_types.h"
#include "src/document/line/form.h"

namespace stock {

/// On a transaction type that serves sales or work orders, a line has its item and its To location from an order line.
class OrderedLine {
public:
    /// `type` is the header's, and has been read by the time the form's own Init rules run.
    OrderedLine(LineForm& form, const ZKTRTYPE& type);

    bool isLinked() const { return linked_; }
    /// Once, after an order line was chosen: the line's quantity becomes what that has outstanding.
    void proposeQuantity();
    /// Has the database pick the lots that leave for the order line, up to `maximum`.
    void downloadLots(const Decimal& maximum);

private:
    int orderCode() const;
    void layOut();
    void pickOrderLine();
    Refusal takeOrderLine();
    Refusal dropOrder(std::string text);

    LineForm& form_;
    const ZKTRTYPE& type_;
    bool linked_ = false;
    std::optional<OutstandingGoods> pending_;
};

}  // namespace stock
