#pragma once

#include <span>
#include <string_view>

#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "platform/records/lots.h"

namespace stock {

/// Gives a stored transfer line its quantity or its lots, through the write rules. Use it inside a transaction.
class LineFiller {
public:
    /// Locks the line's document, which must be editable, and reads the line, its item and its locations.
    Status open(std::string_view site, int sys, int lineNo);

    const INTRANSDTL& line() const { return line_; }
    bool lotsLeave() const { return lotsLeave_; }
    bool lotsArrive() const { return lotsArrive_; }

    /// Stores a quantity in the inventory unit. Where the line's unit cannot express it exactly, the line changes to
    /// the inventory unit: a form would convert the rounded figure back into another quantity.
    Status setQuantity(const Decimal& quantity);
    /// Replaces the lots on both sides, and makes their total the line's quantity. Of each lot only the id, the
    /// inventory quantity, the expiry date and the references count.
    Status setLots(std::span<const INTRANSLOT> lots, std::span<const INTRANSLOTDTL> details);
    /// Replaces the lots by up to `maximum` of those that the From location holds, the first to expire first. Lots
    /// that had expired by the document's date are left to be chosen by hand.
    Status takeOldestLots(const Decimal& maximum);
    /// Deletes the lots on both sides.
    Status removeLots();

private:
    Result<Decimal4> inLineUnit(const Decimal& quantity) const;
    Status storeQuantity(const Decimal& quantity);
    Status addLot(INTRANSLOT lot, std::span<const INTRANSLOTDTL> details, int lineNo);

    Date date_;
    File<INTRANSDTL> line_;
    INITEM item_;
    bool lotsLeave_ = false;
    bool lotsArrive_ = false;
};

}  // namespace stock
