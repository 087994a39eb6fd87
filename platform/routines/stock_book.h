#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/records/documents.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/lots.h"
#include "platform/records/setup.h"
#include "platform/routines/holding.h"
#include "platform/routines/stored_document.h"

namespace stock {

/// Whether the line says what moves and where.
inline bool isPlaced(const INTRANSDTL& line) { return !line.ItemID.empty() && !line.LocationID.empty(); }
/// 1 when a positive quantity of the line comes in, -1 when it goes out.
inline int directionOf(const INTRANSDTL& line) {
    return line.TransCode == TransCode::Debit || line.TransCode == TransCode::TransferIn ? 1 : -1;
}

/// Whether the line takes stock out of its location.
inline bool takesOut(const INTRANSDTL& line) { return directionOf(line) < 0 ? line.Qty > 0 : line.Qty < 0; }

/// The document's date; today while it has none.
inline Date stockDateOf(const INTRANSHDR& document) {
    return document.TrDate.empty() ? Date::today() : document.TrDate;
}

/// An item at a location, and what one write has done to it so far.
struct Place {
    struct LotChange {
        std::string lotId;
        Decimal4 qty;
        int entries = 0;
        Date expired;
    };

    INITEM item;
    INLOCATION location;
    Holding holding;
    Decimal4 quantityChange;
    /// By lot id in upper case.
    std::map<std::string, LotChange> lotChanges;
    /// By line number.
    std::map<int, Money> variances;

    bool keepsLots() const { return item.hasLots() && location.keepsLots(); }
};

/// The stock that one write to a document touches. Only the net effect counts, so a line may be undone and booked
/// anew, or many lines undone in any order, without being refused half-way.
class StockBook {
public:
    /// Locks the places of the entries, always in the same order, so that two writers cannot wait for each other.
    static Result<StockBook> open(const INTRANSHDR& document, std::span<const LineEntry> entries);
    /// What open() reads of the goods of these lines in a document of this period, to be read ahead (ReadAhead).
    static std::vector<Database::Query> readsToOpen(int period, std::span<const LineEntry> entries);

    const INTRANSHDR& document() const { return *document_; }
    /// Of a placed line of the entries.
    Place& placeOf(const INTRANSDTL& line);
    bool keepsLots(const INTRANSDTL& line) { return isPlaced(line) && placeOf(line).keepsLots(); }
    /// Counts a lot row of the line in (`sign` 1) or out (-1) of the lot balances, where the place keeps them.
    void countLot(const INTRANSDTL& line, const INTRANSLOT& lot, int sign);

    /// Writes it all. It refuses to change the stock of a closed period, and to take a stock item or a lot below zero
    /// at a location that does not allow that.
    Status close();

private:
    using Key = std::pair<std::string, std::string>;

    explicit StockBook(const INTRANSHDR& document) : document_(&document) {}
    static Key keyOf(const INTRANSDTL& line);
    /// The lines and companions that stand at a place, in the order of their places.
    static std::vector<const INTRANSDTL*> placedLines(std::span<const LineEntry> entries);

    const INTRANSHDR* document_;
    /// As read when the book was opened.
    std::optional<ZKPERIOD> period_;
    std::map<Key, Place> places_;
    /// What the first issue from each place will read, read with the locks of the holdings.
    std::unique_ptr<ReadAhead> issuesAhead_;
};

}  // namespace stock
