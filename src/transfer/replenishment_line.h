#pragma once

#include <optional>

#include "platform/records/outstanding.h"
#include "src/document/line/form.h"

// The line form of both inter-site kinds. A line serves one outstanding line, of the replenishment order or of a
// shipment against it, and has its item, unit and dimensions from there.
namespace stock {

/// The line that is served, within the order and the shipment that the line was primed with.
struct OrderLink {
    int OrderLineNo = 0;
    /// 0 where no shipment is served.
    int ROTLineNo = 0;

    bool operator==(const OrderLink&) const = default;
};

struct ServedLine {
    OrderLink link;
    OutstandingGoods goods;
    /// The order's key.
    std::string SiteID;
    int Sys = 0;
};

/// Where the two kinds differ.
struct ReplenishmentLine {
    /// Nothing when the line is not outstanding. A link without a shipped line finds the first for its order line.
    std::optional<ServedLine> (*find)(OrderLink link);
    /// Opens the pick list near an order line.
    std::optional<OrderLink> (*pick)(WINDOWMANAGER& window, int orderLineNo);
    /// Gives a line that has just entered lot mode the lots that it starts with.
    void (*proposeLots)(LineForm& form) = [](LineForm&) {};
    bool showsNegativeStock = false;
    const char* arrivingDetailDeleteWording = "Cannot delete lot detail from % transaction detail";
};

void addReplenishmentRules(LineForm& form, const ReplenishmentLine& line);

}  // namespace stock
