/*
 * Collects what one write does to the stock and stores the net result at the end. open() reads the
 * period, items and locations of the lines, locks the holding of each distinct place and builds
 * the map of places. The caller then changes them through placeOf() and countLot(), which touch
 * only memory, until close() checks the period and writes holdings, balances, lot balances and
 * variances. Places are keyed by item and location id, clipped and in upper case, and the order of
 * those keys is also the order of the locks.
 */
#include "platform/routines/stock_book.h"

#include <algorithm>
#include <optional>

#include "platform/database/reference_rows.h"
#include "platform/routines/rows.h"

namespace stock {
namespace {

/// The items and locations of the lines, each read once and all together, by their ids in upper case, and the
/// document's period with them.
struct Goods {
    std::map<std::string, INITEM> items;
    std::map<std::string, INLOCATION> locations;
    std::optional<ZKPERIOD> period;
};

/// The reads of readGoods(), and the key of each.
struct GoodsReads {
    // The two lists run in step: ids[n] is the key for the answer to reads[n]. Entry 0 is the
    // period, which is why readGoods() starts its loop at 1.
    std::vector<TableRead> reads;
    std::vector<std::string> ids;
};

Result<GoodsReads> goodsReads(int period, std::span<const INTRANSDTL* const> lines) {
    // The period comes first, and is read even when nothing will move: that costs less than a round trip of its own.
    // Each is read by its key as the forms read it, so that what they keep of the set-up serves here too.
    const auto byKey = [](const Table& table, const Value& value) {
        const Value key[] = {value};
        return keySelection(table, table.primaryKey, key);
    };
    TRY_VALUE(periodRead, byKey(ZKPERIOD::table(), period));
    GoodsReads goods{{{&ZKPERIOD::table(), std::move(periodRead)}}, {""}};
    const auto readOnce = [&](const Table& table, const std::string& value) -> Status {
        // Ids that differ only in case lead to one read. The table is compared as well, because an
        // item and a location may have the same id.
        std::string id = upper(clipped(value));
        for (std::size_t at = 0; at < goods.reads.size(); ++at)
            if (goods.reads[at].table == &table && goods.ids[at] == id) return {};
        TRY_VALUE(read, byKey(table, value));
        goods.ids.push_back(std::move(id));
        goods.reads.push_back({&table, std::move(read)});
        return {};
    };
    for (const INTRANSDTL* line : lines) {
        TRY(readOnce(INITEM::table(), line->ItemID));
        TRY(readOnce(INLOCATION::table(), line->LocationID));
    }
    return goods;
}

Result<Goods> readGoods(const INTRANSHDR& document, std::span<const INTRANSDTL* const> lines) {
    if (lines.empty()) return Goods{};
    TRY_VALUE(asked, goodsReads(document.PeriodID, lines));
    const auto& [reads, ids] = asked;
    TRY_VALUE(answers, selectRowsTogether(reads));
    Goods goods;
    if (!answers[0].empty()) goods.period = recordsOf<ZKPERIOD>(answers[0]).front();
    for (std::size_t at = 1; at < reads.size(); ++at) {
        // A missing item or location is only left out here; open() refuses it with the id from the
        // line.
        if (answers[at].empty()) continue;
        if (reads[at].table == &INITEM::table())
            goods.items.emplace(ids[at], recordsOf<INITEM>(answers[at]).front());
        else
            goods.locations.emplace(ids[at], recordsOf<INLOCATION>(answers[at]).front());
    }
    return goods;
}

/// Whether the change can take the place's stock below zero where that is not allowed.
bool mayFallShort(const Place& place, const Decimal& change) {
    return change < 0 && !place.location.allowsMinus() && !place.item.isService();
}

Status needsStock(const Place& place, const std::string& goods, const Decimal& change, const Decimal& left) {
    // Only a change that takes stock out is judged: 3 coming in on a stock of -5 passes, although
    // -2 is left.
    if (!mayFallShort(place, change) || left >= 0) return {};
    return refused("There is not enough of " + goods + " in location " + place.location.LocationID +
                   ".|The stock would fall to " + left.toString() + " " + place.item.Inventory_Unit + ".");
}

bool moves(const Place& place) {
    // An entry in lotChanges counts as a movement even when its quantities cancel out, so undoing
    // and rebooking a lot row is still refused in a closed period.
    return !place.quantityChange.isZero() || !place.lotChanges.empty() || place.holding.isRevalued();
}

/// A form asks when it opens, but the period may be closed while it is open.
Status needsUnclosedPeriod(const INTRANSHDR& document, const std::optional<ZKPERIOD>& period) {
    // A period that has no row passes this check.
    return period && period->isClosed() ? refusalAbout(document, "is in a closed period") : Status();
}

/// Stock that cannot fall short is written with the next statement, as nothing waits for the balances that it leaves.
Status writeBalances(const Place& place, int period) {
    if (place.quantityChange.isZero()) return {};
    const Sql change =
        sql("update DBA.INItemBalance set EndQty=EndQty+? where ItemID=? and LocationID=? and PeriodID>=?",
            place.quantityChange, place.item.ItemID, place.location.LocationID, period);
    const Error noPeriod = refused("There is no period " + std::to_string(period) + ".");
    if (!mayFallShort(place, place.quantityChange)) return db().changeLater(change, noPeriod);
    TRY_VALUE(balances, db().rows<Decimal>(sql("? returning EndQty", change)));
    if (balances.empty()) return noPeriod;
    // The lowest balance decides, because stock taken out now can leave a later period short: 10,
    // 4 and 8 less 5 give 5, -1 and 3, and the -1 is refused.
    const auto& [lowest] = *std::min_element(balances.begin(), balances.end());
    return needsStock(place, "item " + place.item.ItemID, place.quantityChange, lowest);
}

Status writeLotBalance(const Place& place, const Place::LotChange& change) {
    const Sql ofLot =
        sql("ItemID=? and LocationID=? and LotID=?", place.item.ItemID, place.location.LocationID, change.lotId);
    TRY_VALUE(stored, selectRecord<INLOTBALANCE>(ofLot));
    INLOTBALANCE balance = stored.value_or(INLOTBALANCE{place.item.ItemID, place.location.LocationID, change.lotId});
    balance.Qty += change.qty;
    balance.Entries += change.entries;
    // The date is empty unless a lot row was booked in, so an issue or an undo keeps the stored
    // expiry date.
    if (!change.expired.empty()) balance.Expired = change.expired;
    TRY(needsStock(place, "lot " + balance.LotID + " of item " + place.item.ItemID, change.qty, balance.Qty));
    if (!stored) return insertRecord(balance);
    // A stored row goes when its Entries reach 0, not its Qty: a lot with one row of 5 in and one
    // of 5 out keeps its balance row at 0.
    return balance.Entries == 0 ? deleteRecord(balance) : updateRecord(*stored, balance);
}

Status writeVariance(const INTRANSHDR& document, const Place& place, int lineNo, const Money& change) {
    if (change.isZero()) return {};
    const INVARIANCE blank{document.SiteID, document.Sys, lineNo, place.item.ItemID, place.location.LocationID};
    TRY_VALUE(stored, selectRecord<INVARIANCE>(
                          sql("? and ItemID=? and LocationID=?", ofLine(blank), blank.ItemID, blank.LocationID)));
    INVARIANCE variance = stored.value_or(blank);
    variance.Amount1 += change.first;
    variance.Amount2 += change.second;
    if (!stored) return insertRecord(variance);
    // Changes add up in one row for each line, item and location, and the row is removed once they
    // cancel out, as 5 followed by -5 does.
    return Money{variance.Amount1, variance.Amount2}.isZero() ? deleteRecord(variance)
                                                              : updateRecord(*stored, variance);
}

}  // namespace

std::vector<const INTRANSDTL*> StockBook::placedLines(std::span<const LineEntry> entries) {
    // emplace keeps the first line for a key and ignores the rest, so ten lines for one item at
    // one location lead to a single lock. The pointers lead into `entries`, which must outlive the
    // result.
    std::map<Key, const INTRANSDTL*> sorted;
    for (const LineEntry& entry : entries) {
        if (isPlaced(entry.line)) sorted.emplace(keyOf(entry.line), &entry.line);
        if (entry.companion && isPlaced(*entry.companion)) sorted.emplace(keyOf(*entry.companion), &*entry.companion);
    }
    std::vector<const INTRANSDTL*> lines;
    for (const auto& [key, line] : sorted) lines.push_back(line);
    return lines;
}

std::vector<Database::Query> StockBook::readsToOpen(int period, std::span<const LineEntry> entries) {
    const std::vector<const INTRANSDTL*> lines = placedLines(entries);
    std::vector<Database::Query> queries;
    const Result<GoodsReads> goods = lines.empty() ? Result<GoodsReads>(GoodsReads{}) : goodsReads(period, lines);
    // A failure is not reported here. It only means that nothing is read ahead, and open() meets
    // it again when it does its own reading.
    if (!goods) return queries;
    for (const TableRead& read : goods->reads) {
        Database::Query query = selectQuery(*read.table, read.conditionAndOrder);
        if (read.table->use == TableUse::Reference && referenceRowsKept(query.statement, query.columns)) continue;
        queries.push_back(std::move(query));
    }
    return queries;
}

/// The holdings are locked together, in one round trip where the engine can, and with them is read what the first
/// issue from each will read.
Result<StockBook> StockBook::open(const INTRANSHDR& document, std::span<const LineEntry> entries) {
    // The book keeps a pointer to the document, so the header must outlive it.
    StockBook book(document);
    const std::vector<const INTRANSDTL*> lines = placedLines(entries);
    TRY_VALUE(goods, readGoods(document, lines));
    book.period_ = goods.period;
    std::vector<std::pair<const INITEM*, const INLOCATION*>> places;
    std::vector<Database::Query> locks;
    for (const INTRANSDTL* line : lines) {
        const Key key = keyOf(*line);
        const auto item = goods.items.find(key.first);
        if (item == goods.items.end()) return refused("There is no item " + line->ItemID + ".");
        const auto location = goods.locations.find(key.second);
        if (location == goods.locations.end()) return refused("There is no location " + line->LocationID + ".");
        places.emplace_back(&item->second, &location->second);
        // The lock is named by the stored ids and not by the line's spelling, so that writers who
        // type an id in different case ask for the same one.
        locks.push_back(Holding::lockQuery(item->second.ItemID, location->second.LocationID));
    }
    if (locks.empty()) return book;
    std::vector<Database::Query> draws;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const auto read = Holding::firstIssueRead(*places[at].first, places[at].second->LocationID);
        if (read && takesOut(*lines[at])) draws.push_back(*read);
    }
    // Must exist before queryTogether() runs, as it is to travel with the next query.
    if (!draws.empty()) book.issuesAhead_ = std::make_unique<ReadAhead>(draws, ReadAhead::When::WithNextQuery);
    TRY_VALUE(locked, db().queryTogether(locks));
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const auto [item, location] = places[at];
        // `lines`, `places` and `locked` share one index. Place holds its own copies of the item
        // and location, because `goods` ends with this function.
        book.places_.emplace(keyOf(*lines[at]), Place{*item, *location,
                                                      Holding::locked(*item, location->LocationID, locked[at].at(0),
                                                                      stockDateOf(document), document.PeriodID)});
    }
    return book;
}

// at() throws for a place that was not among the entries given to open().
Place& StockBook::placeOf(const INTRANSDTL& line) { return places_.at(keyOf(line)); }

void StockBook::countLot(const INTRANSDTL& line, const INTRANSLOT& lot, int sign) {
    if (!keepsLots(line)) return;
    Place::LotChange& change = placeOf(line).lotChanges[upper(clipped(lot.LotID))];
    change.lotId = lot.LotID;
    // Undoing an issue of 4 multiplies two negative signs, so the lot gets 4 back while its
    // entries fall by one.
    change.qty += lot.Qty * (sign * directionOf(line));
    change.entries += sign;
    if (sign > 0 && directionOf(line) > 0) change.expired = lot.Expired;
}

Status StockBook::close() {
    // Checked before anything is stored, and only when stock moves, so a write that leaves the
    // stock alone passes in a closed period.
    if (std::ranges::any_of(places_, [](const auto& entry) { return moves(entry.second); }))
        TRY(needsUnclosedPeriod(*document_, period_));
    // A refusal may come after earlier places were written, so the caller's transaction has to
    // undo them.
    for (auto& [key, place] : places_) {
        TRY(place.holding.store());
        TRY(writeBalances(place, document_->PeriodID));
        for (const auto& [lot, change] : place.lotChanges) TRY(writeLotBalance(place, change));
        for (const auto& [lineNo, change] : place.variances) TRY(writeVariance(*document_, place, lineNo, change));
    }
    return {};
}

StockBook::Key StockBook::keyOf(const INTRANSDTL& line) {
    return {upper(clipped(line.ItemID)), upper(clipped(line.LocationID))};
}

}  // namespace stock
