// The one form behind the four lot procedures. It works on the line as it is stored, and disturbs no buffer but INTL.
#include "platform/host/drop_list.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/lots.h"
#include "platform/records/stock.h"
#include "platform/routines/conversions.h"
#include "platform/routines/outstanding_rules.h"
#include "platform/routines/stored_document.h"
#include "platform/runtime/language.h"
#include "platform/siblings/locked_document.h"
#include "platform/siblings/lot_lists.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

// Leave and ArriveKnown accept only lots that the item already has a balance row for. ArriveNew
// also accepts an unknown lot and offers no lookup.
enum class Lots { Leave, ArriveKnown, ArriveNew };

struct LotCall {
    const char* name;
    Lots lots;
    /// `available` is what an order or a simulation has outstanding, not the stock.
    bool orderLinked;
    // Compared with sums of INTL.Qty, so it counts in the inventory unit.
    Decimal available;
};

// Edits the lot in INTL against its line. Accepting a lot ID checks it and fills in the expiry
// date, and accepting a quantity or a unit recalculates the inventory quantity. The checks on
// acceptance then compare that quantity with the lot's details and with the room left. Saving a
// leaving lot also brings the line's total up to date.
class LotForm {
public:
    explicit LotForm(const LotCall& call) : call_(call) {}
    void run();

private:
    bool leaves() const { return call_.lots == Lots::Leave; }
    WindowDefinition definition();
    void prime() const;
    void lookUp(WINDOWMANAGER& window) const;
    Refusal takeLotId();
    void takeQuantity() const;
    Refusal needsQuantity() const;
    Refusal needsRoom() const;
    Refusal atMost(const char* text, const Decimal& limit) const;
    std::optional<Decimal> servedLeft() const;
    Decimal stockForLine() const;
    Status totalIntoLine();

    LotCall call_;
    File<INTRANSDTL> line_;
    File<INITEM> item_;
    /// The lot as the form found it.
    INTRANSLOT stored_;
};

// clang-format off
WindowDefinition LotForm::definition() {
    // A serial number stands for a single piece, so its quantity and unit cannot be edited and
    // keep what prime() gave them.
    const bool serial = item_.hasSerialNumbers();
    return {"Lot/Serialization", Column{
        Form{
            Field{"Item ID:", display("?ITEMID", item_.ItemID, "@s30")},
            Field{"Lot ID:", entry("?INTL:LOTID", INTL.LotID, "@s30").required(),
                             when(call_.lots != Lots::ArriveNew, lookupButton("?CALLLOOKUP"))},
            Field{"Qty:", entry("?INTL:QT", INTL.QT, "@n25.4").width(16).readOnly(serial),
                          drop("?INTL:UNITID", INTL.UnitID, "@s5").disabled(serial)},
            Field{"Inventory Qty:", display("?INTL:QTY", INTL.Qty, "@n-25.4").width(16),
                                    display("?QTY_UNIT", item_.Inventory_Unit, "@s5")},
            Field{"Expired:", entry("?INTL:EXPIRED", INTL.Expired, "@d6-").readOnly(leaves())},
            Field{"Manual Ref:", entry("?INTL:MANUALREF", INTL.ManualRef, "@s25")},
            Field{"Remarks:", entry("?INTL:REMARKS", INTL.Remarks, "@s80").width(45)},
        },
        Buttons{okButton(), cancelButton()},
    }};
}
// clang-format on

void LotForm::run() {
    readContextLine(line_);
    if (!item_.find(line_.ItemID)) abandon(stop("The line has no item yet."));
    // Must come before the request is tested below, because it may turn a change into a view.
    onlyShowIfLocked(line_);
    // Taken before the entries can write into INTL. The later checks need the old ID to find the
    // lot's details, and the old quantity to take this lot out of the sums.
    if (GLOBALREQUEST != Request::Insert) stored_ = INTL.record();

    WINDOWMANAGER window(call_.name, definition());
    // Only leaving lots decide the quantity of the line. Arriving lots are saved without touching
    // it.
    window.updates({.file = INTL, .writesAlong = [this] { return leaves() ? totalIntoLine() : Status(); }});
    FILEDROPCLASS units(window, "?INTL:UNITID", INU3, INU3.UnitID);
    units.AddRange(INU3.UnitSetID, item_.UnitSetID);

    window.on(Stage::PrimeFields, [this] { prime(); });
    if (call_.lots != Lots::ArriveNew) window.onAccept("?CALLLOOKUP", [&] { lookUp(window); });
    window.onAccept("?INTL:LOTID", [this] { return takeLotId(); });
    window.onAccept("?INTL:QT", [this] { takeQuantity(); });
    window.onAccept("?INTL:UNITID", [this] { takeQuantity(); });
    window.on(Stage::AcceptAll, [this] { return needsQuantity(); });
    window.on(Stage::AcceptAll, [this] { return needsRoom(); });
    window.Run();
}

void LotForm::prime() const {
    INTL.SiteID = line_.SiteID;
    INTL.Sys = line_.Sys;
    // On a line with a companion, arriving lots are stored under the companion's number and
    // leaving lots under the line's own, so the two sets do not mix.
    INTL.LineNo = line_.hasCompanion() && !leaves() ? line_.companionNo() : line_.LineNo;
    INTL.UnitID = item_.hasSerialNumbers() || line_.UnitID.empty() ? item_.Inventory_Unit : line_.UnitID;
    // Both quantities can be 1 without a conversion, because the unit set above is the inventory
    // unit for a serial item.
    if (item_.hasSerialNumbers()) INTL.QT = INTL.Qty = 1;
}

void LotForm::lookUp(WINDOWMANAGER& window) const {
    INLB.LotID = INTL.LotID;
    if (!window.lookUp([&] { leaves() ? pickLotInStock(line_.ItemID, line_.LocationID) : pickKnownLot(line_.ItemID); }))
        return;
    INTL.LotID = INLB.LotID;
    // Sends the picked lot through the same checks as a typed one, which also fill in its expiry
    // date.
    window.postAccept("?INTL:LOTID");
    window.select("?INTL:QT");
}

/// A lot that is refused does not stay in the entry.
Refusal LotForm::takeLotId() {
    // A lot that keeps its stored ID must pass here, or the search below would find the lot itself
    // and call it a duplicate.
    if (INTL.LotID.empty() || sameText(INTL.LotID, stored_.LotID)) return none;
    const auto refuse = [&](const char* text) {
        INTL.LotID = stored_.LotID;
        return Refusal(warning(text), "?INTL:LOTID");
    };
    if (orRefuse(db().exists(sql("select 1 from DBA.INTransLot where ? and LotID=?", ofLine(INTL), INTL.LotID))))
        return refuse("This lot is already on the line.");

    // What this location knows of the lot goes before what the others know.
    const auto known =
        orRefuse(selectRecords<INLOTBALANCE>(sql("ItemID=? and LotID=? order by if LocationID=? then 0 else 1 endif",
                                                 line_.ItemID, INTL.LotID, line_.LocationID)));
    // For a new arriving lot, no balance is the normal case: the typed ID and expiry date stay as
    // they are.
    if (known.empty()) return call_.lots == Lots::ArriveNew ? none : refuse("This item has no such lot.");
    // Adds up the lot over all locations, because a serial number in stock anywhere must not
    // arrive again. Balances of 1 and 0 refuse it, while 1 and -1 cancel out and let it in.
    Decimal inStock;
    for (const INLOTBALANCE& balance : known) inStock += balance.Qty;
    if (item_.hasSerialNumbers() && !leaves() && inStock > 0) return refuse("This serial number is already in stock.");
    // Takes the stored spelling and the expiry date from the first row, which is this location's
    // own if it has one.
    INTL.LotID = known.front().LotID;
    INTL.Expired = known.front().Expired;
    return none;
}

// QT is the quantity in the chosen unit and Qty the same in the inventory unit. The checks and the
// sums use Qty, so it must follow each change of either entry.
void LotForm::takeQuantity() const {
    INTL.Qty = INGETCONVUNIT(item_.UnitSetID, INTL.UnitID, item_.Inventory_Unit, INTL.QT);
}

Refusal LotForm::needsQuantity() const {
    if (INTL.Qty <= 0) return {warning("The quantity must be more than zero."), "?INTL:QT"};
    // The details are looked up by the stored ID, since the entry may hold a new one that they do
    // not carry yet.
    const auto details = orRefuse(db().scalar<Decimal>(
        sql("select sum(Qty) from DBA.INTransLotDtl where ? and LotID=?", ofLine(INTL), stored_.LotID)));
    if (INTL.Qty < details) return {warning("The details add up to more than the lot's quantity."), "?INTL:QT"};
    return none;
}

Refusal LotForm::needsRoom() const {
    // Lots that arrive without a companion line take nothing from stock and have no limit here. A
    // quantity that is not raised also passes, so a line that is already over its limit can still
    // be reduced.
    if ((!leaves() && !line_.hasCompanion()) || INTL.Qty <= stored_.Qty) return none;
    // The stored sum includes this lot's old quantity, which is taken off. With 30 on the line, 10
    // of them from this lot, the others hold 20, and a limit of 25 leaves 5 for this lot.
    const auto others =
        orRefuse(db().scalar<Decimal>(sql("select sum(Qty) from DBA.INTransLot where ?", ofLine(INTL)))) - stored_.Qty;
    // What the order or simulation line that the line serves has left holds wherever the lots leave from.
    if (const std::optional<Decimal> left = servedLeft())
        if (Refusal refusal = atMost("The lots exceed the outstanding quantity.", *left - others)) return refusal;
    if (call_.orderLinked)
        if (Refusal refusal = atMost("The lots exceed the outstanding quantity.", call_.available - others))
            return refusal;

    // Reached only after the outstanding limits, so a location that allows minus lifts the stock
    // limit but not those.
    File<INLOCATION> source;
    source.find(line_.LocationID);
    if (source.allowsMinus()) return none;
    // For an order-linked call `available` is no stock figure, so the stock is read from the
    // balance instead.
    return atMost("The lots exceed the stock of the location.",
                  (call_.orderLinked ? stockForLine() : call_.available) - others);
}

// The refused quantity stays in the entry, and the message names the highest one possible. A limit
// below zero is shown as 0.
Refusal LotForm::atMost(const char* text, const Decimal& limit) const {
    if (INTL.Qty <= limit) return none;
    return {warning(translated(text) + "|" + translated("Maximum quantity for this lot") + " = " +
                    std::max(limit, Decimal()).toString() + " " + item_.Inventory_Unit),
            "?INTL:QT"};
}

// An empty result means that no outstanding limit applies, which differs from a limit of zero. It
// is also what comes back when the document cannot be found.
std::optional<Decimal> LotForm::servedLeft() const {
    File<INTRANSHDR> document;
    if (!document.find(line_.SiteID, line_.Sys)) return std::nullopt;
    return orRefuse(outstandingForLine(document.record(), line_.record()));
}

/// The line's own saved quantity is already off the balance.
Decimal LotForm::stockForLine() const {
    // With an end balance of 40 and a saved line of 10, the lots of the line may take 50 together.
    File<INITEMBALANCE> balance;
    balance.find(line_.ItemID, line_.LocationID, line_.PeriodID);
    return balance.EndQty + line_.Qty;
}

Status LotForm::totalIntoLine() {
    // Reads the line again, so that storing it does not put back values from when the form opened.
    TRY(line_.read(line_.KEY1, {line_.SiteID, line_.Sys, line_.LineNo}));
    TRY_VALUE(total, db().scalar<Decimal>(sql("select sum(Qty) from DBA.INTransLot where ?", ofLine(line_))));
    // The line needs a unit before the total can be converted into it.
    if (line_.UnitID.empty()) line_.UnitID = item_.Inventory_Unit;
    TRY_VALUE(entered, convertUnit(item_.UnitSetID, item_.Inventory_Unit, line_.UnitID, total));
    // The line keeps both figures: 24 pieces on a line entered in boxes of 12 give a Qty of 24 and
    // a QT of 2.
    line_.Qty = total;
    line_.QT = entered;
    return line_.store();
}

}  // namespace

// The line comes from the document context, not from the arguments. Only an orderLinked of exactly
// 1 makes `available` an outstanding quantity.
void FINTRANSLOT(int, int, int orderLinked, const Decimal& available) {
    LotForm({"fINTransLot", Lots::Leave, orderLinked == 1, available}).run();
}

void FINTRANSLOT_OUT(int, int, int orderLinked, const Decimal& available, int) {
    LotForm({"fINTransLot_Out", Lots::Leave, orderLinked == 1, available}).run();
}

// Here the lot may be one that the item has never had.
void FINTRANSLOT2(int, int, int orderLinked, const Decimal& available) {
    LotForm({"fINTransLot2", Lots::ArriveNew, orderLinked == 1, available}).run();
}

// Here the lot must already be known to the item, though it need not be in stock.
void FINTRANSLOTALL(int, int, int orderLinked, const Decimal& available) {
    LotForm({"fINTransLotAll", Lots::ArriveKnown, orderLinked == 1, available}).run();
}

}  // namespace stock
