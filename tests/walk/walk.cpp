/*
 * Plays several users who work through the real windows, and checks that the books and the forms
 * agree on what happened. A step draws an action, a document and a user from one seeded generator,
 * drives the windows through the user's Clerk and then reads the database to count the action as
 * done or not done. Boxes that come up on the way are answered in settle, which leaves the last
 * message in lastTold_ for later decisions. An action that has opened a window ends in closeAll,
 * so the next one starts from an empty screen. The functions at the end check lots and write the
 * books as text that can be compared.
 */
#include "tests/walk/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/host/globals.h"
#include "src/adjustment/credit/browse.h"
#include "src/adjustment/credit/header_form.h"
#include "src/adjustment/debit/browse.h"
#include "src/adjustment/debit/header_form.h"
#include "src/transfer/intersite/browse.h"
#include "src/transfer/intersite/header_form.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/location/header_form.h"
#include "src/transfer/receipt/browse.h"
#include "src/transfer/receipt/header_form.h"
#include "tests/support/books.h"
#include "tests/support/failure_box.h"
#include "tests/support/orders.h"

namespace stock {

// The login is kept beside the clerk because the right to enter a kind is matched by it and
// failures are reported under it.
struct Walk::User {
    User(Company& company, const std::string& name) : login(name), clerk(company, name) {}

    std::string login;
    Clerk clerk;
};

struct Walk::Kind {
    std::string type;
    void (*form)(int);
    void (*browse)();
    /// Who may enter it.
    std::vector<std::string> enterers;

    // Adjustments have a contra account in the header and a location on each line. The other kinds
    // have no location typed on their lines.
    bool isAdjustment() const { return type == "DB" || type == "CR"; }
    // The two kinds left out, IT and IR, get their lines by copy from what fillHeader selects in
    // the lookup, so addLine is not used on them.
    bool takesLinesByHand() const { return type == "DB" || type == "CR" || type == "LT"; }
};

// The site and sys are the key by which a document is found again. The number is only what it was
// when read: a document still being entered gets another one on saving, so stateOf does not search
// by it.
struct Walk::Document {
    std::string type;
    std::string number;
    std::string site;
    int sys = 0;
};

namespace {

const std::vector<std::string> mainEnterers{"CLERK", "SUPER", "APPROVER1"};

// The draws give the lengths of these lists as plain numbers, such as below(4) for the items,
// below(3) for the locations and below(8) for the quantities. A longer list needs a wider draw for
// its new entries to be used, and a shorter one needs a narrower draw to stay within the array.
const char* const items[] = {"BOLT", "FIFO", "LIFO", "STD"};
const char* const locations[] = {"MAIN-A", "MAIN-B", "MAIN-MINUS"};
/// The item that keeps lots, and the locations that keep them.
const char* const lotItem = "LOT";
const char* const lotLocations[] = {"MAIN-LOT", "MAIN-LOT2"};
/// Where location transfers go from and to: the first three keep no lots.
const char* const transferLocations[] = {"MAIN-A", "MAIN-B", "MAIN-MINUS", "MAIN-LOT", "MAIN-LOT2"};
const char* const quantities[] = {"1", "2", "3", "5", "8", "0.5", "12", "40"};
/// The contra account that needs cost centres, over departments and regions, and one that needs none.
const char* const plainContraAccount = "5100";
const char* const allocatedContraAccount = "5200";
// The place in this list plus one is the CC_No under which the shares of a dimension are stored,
// so the order matters.
const char* const dimensions[] = {"Department", "Region"};
// One row for each dimension, in the same order. The second has two names and a filler, which
// allocate does not draw because it offers two there.
const char* const costCentres[][3] = {{"Administration", "Production", "Sales"}, {"North", "South", ""}};
// Compared with the whole text of a box, so it must match the form's wording to the letter. If it
// did not, closeAll would no longer know that it has to share out the net amount before leaving.
const std::string unbalanced = "Cost Center total must be same with header Net Amount";
/// What the copy of an order's or a shipment's lines tells of a line that waits for its lots.
const std::string manualLots = "requires manual entry for lot/serial number";

/// The nine things that users do, and the five kinds, in the order in which the walk makes sure that each has been
/// done on each.
const char* const actions[] = {"insert",    "change", "cancel", "delete", "approve",
                               "unapprove", "post",   "unpost", "void"};
const char* const kinds[] = {"DB", "CR", "LT", "IT", "IR"};

/// A line of the document, not the receiving side of a transfer, of which the condition holds.
std::string anyLine(std::string_view condition) {
    // The text only works inside a query that calls the header h, as documents does. The condition
    // in turn calls the line d.
    return "exists (select 1 from DBA.INTransDtl d where d.SiteID=h.SiteID and d.Sys=h.Sys and d.TransCode<>22 and " +
           std::string(condition) + ")";
}

/// A transfer that a receipt takes from.
const char* const beingReceived =
    "(h.TrNo in (select r.TrManualRef2 from DBA.INTransHdr r where r.RO_=2 and r.Void_=0) or h.TrNo in"
    " (select d.ROTNo from DBA.INTransDtl d join DBA.INTransHdr r on r.SiteID=d.SiteID and r.Sys=d.Sys"
    " where d.ROTLineNo>0 and r.RO_=2 and r.Void_=0))";
/// What a receipt can take from: shipments with something left to receive.
const char* const shipments = "TrType='IT' and h.TrNo in (select ROTNo from DBA.vRO_Trf2Rcp)";

/// What a document must be for an action to take effect on it, and the action that brings one about when none is.
struct Need {
    // SQL over the header h, joined to other conditions with "and", so an "or" in it must stand in
    // brackets.
    std::string condition;
    std::string_view before;
};

// Insert and cancel are not asked about here, since aimAt handles them first. The step before is
// always nearer to an insert, which is what lets aimAt work backwards to something that can be
// done.
Need needOf(std::string_view action, std::string_view type) {
    const std::string open = "Approved=0 and Void_=0";
    const std::string ready = "Approved=1 and Posted=0 and Void_=0";
    if (action == "delete") return {"Approved=0", "insert"};
    // A line with a quantity changes the totals whether it is changed or removed.
    if (action == "change") return {open + " and " + anyLine("d.Qty<>0"), "insert"};
    // Approval wants lines, each with a quantity.
    if (action == "approve") return {open + " and " + anyLine("1=1") + " and not " + anyLine("d.QT<=0"), "insert"};
    // A transfer that a receipt takes from stays approved.
    if (action == "unapprove")
        return {ready + (type == "IT" ? " and not " + std::string(beingReceived) : ""), "approve"};
    // Posting waits while a line has taken its location below zero.
    if (action == "post") return {ready + " and not " + anyLine("d.Minus_=1"), "approve"};
    if (action == "unpost") return {"Posted=1", "post"};
    // What is left is voiding, which wants a document neither approved nor void.
    return {open, "insert"};
}

}  // namespace

// At least one login is needed, since anyUser draws among them. Their order counts too: approve
// and unapprove turn to the first one unless a random step draws somebody else.
Walk::Walk(Company& company, unsigned seed, const std::vector<std::string>& logins, bool alone)
    : company_(company), alone_(alone), random_(seed) {
    for (const std::string& login : logins) users_.push_back(std::make_unique<User>(company, login));
}

// Closing windows answers boxes by chance and may record a failure, so it is done here, while the
// users, the generator and the walk's notes still exist.
Walk::~Walk() {
    for (auto& user : users_) closeAll(*user);
}

// MAIN-MINUS gets no stock, so whatever is taken there starts from nothing. The lot item also lies
// in MAIN-A, without lots, because that location keeps none.
void Walk::prepare(Company&) {
    for (const char* item : items) {
        putStock(item, "MAIN-A", 200, 2000);
        putStock(item, "MAIN-B", 50, 750);
    }
    putStock(lotItem, "MAIN-A", 60, 600);
    // The lots add up to the quantity of the location: 20 and 40 make the 60 here, and L3 alone
    // makes the 30 below.
    putStock(lotItem, "MAIN-LOT", 60, 900, {{"L1", 20}, {"L2", 40}});
    putStock(lotItem, "MAIN-LOT2", 30, 330, {{"L3", 30}});
    // Orders RO1 to RO4 have the same lines and give shipments something to copy. Each includes
    // the lot item, so a copy can meet a line that waits for its lots.
    for (int order = 1; order <= 4; ++order)
        putOrder({.number = "RO" + std::to_string(order),
                  .lines = {{"BOLT", 30}, {"FIFO", 20}, {"LIFO", 10}, {lotItem, 10}}});
}

// Gives 0 up to limit - 1. The limit must be above zero, as a remainder by zero is undefined, so
// callers look for an empty list first. Each call uses up one draw: adding or removing a call
// changes everything that follows for the same seed.
int Walk::below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

Walk::User& Walk::anyUser() { return *users_[below(static_cast<int>(users_.size()))]; }

bool Walk::mayEnter(const User& user, const Kind& kind) {
    return std::find(kind.enterers.begin(), kind.enterers.end(), user.login) != kind.enterers.end();
}

// Null when none of the walk's users may enter the kind, and then no draw is used up. Callers must
// expect this, as a walk can be given logins that cover only some kinds.
Walk::User* Walk::enterer(const Kind& kind) {
    std::vector<User*> able;
    for (auto& user : users_)
        if (mayEnter(*user, kind)) able.push_back(user.get());
    return able.empty() ? nullptr : able[below(static_cast<int>(able.size()))];
}

// The list is static, so the reference stays valid for the whole run and callers may keep it.
// Receipts are entered by EASTCLERK alone, so a walk without that login enters none.
const Walk::Kind& Walk::kindOf(const std::string& type) const {
    static const std::vector<Kind> kinds{{"DB", FADJUSTDB2, TADJUSTDB, mainEnterers},
                                         {"CR", FADJUSTCR2, TADJUSTCR, mainEnterers},
                                         {"LT", FLOCTRANSFER, TLOCTRANSFER, mainEnterers},
                                         {"IT", FROTRANSFER, TROTRANSFER, mainEnterers},
                                         {"IR", FRORECEIPT, TRORECEIPT, {"EASTCLERK"}}};
    for (const Kind& kind : kinds)
        if (kind.type == type) return kind;
    // A type that is not in the list is treated as the first kind, DB, rather than reported.
    return kinds.front();
}

/// What the users may choose from, documents that another user is still entering and that have their temporary number
/// among them.
std::vector<Walk::Document> Walk::documents(std::string_view condition) {
    // The condition becomes part of the statement as it stands, after an "and", so one with an
    // "or" at its top level must bring its own brackets.
    const auto rows = db().rows<std::string, std::string, std::string, int>(
        Sql::trusted("select TrType, TrNo, SiteID, Sys from DBA.INTransHdr h where Mf=0 and TrNo<>'' and " +
                     std::string(condition)));
    EXPECT_TRUE(succeeded(rows));
    std::vector<Document> found;
    if (rows)
        for (const auto& [type, number, site, sys] : *rows) found.push_back({type, number, site, sys});
    // Engines sort text differently; the walk must choose alike on both.
    std::sort(found.begin(), found.end(), [](const Document& a, const Document& b) { return a.number < b.number; });
    return found;
}

// A document that is gone, or that could not be read, gives a State whose exists is false; a
// failed read also fails the test. Both totals are put into one text, so change can tell with a
// single comparison whether either has moved.
Walk::State Walk::stateOf(const Document& document) {
    const auto rows = db().rows<int, int, int, Decimal, Decimal>(
        sql("select Approved, Posted, Void_, NetAmt, ControlTotal from DBA.INTransHdr where SiteID=? and Sys=?",
            document.site, document.sys));
    EXPECT_TRUE(succeeded(rows));
    if (!rows || rows->empty()) return {};
    const auto& [approved, posted, voided, amount, total] = rows->front();
    return {true, approved != 0, posted != 0, voided != 0, amount.toString() + " " + total.toString()};
}

int Walk::documentCount() {
    const auto documents = db().scalar<int>(sql("select count(*) from DBA.INTransHdr where Mf=0"));
    EXPECT_TRUE(succeeded(documents));
    return documents ? *documents : 0;
}

// The key reads like "approve IT: done". wasDone builds the same text to look it up, so the
// wording of the two must change together, or steering would go on aiming at pairs already done.
void Walk::outcome(const std::string& what, bool done) { ++done_[what + (done ? ": done" : ": not done")]; }

// An aim narrows the action's own condition and does not replace it. When nothing fits, the answer
// is false, and chosen and doing_ stay as they were. Otherwise doing_ names the action and the
// document for any failure reported later.
bool Walk::pick(std::string_view condition, const std::string& aim, Document& chosen, std::string_view action) {
    const std::vector<Document> found =
        documents(aim.empty() ? std::string(condition) : "(" + std::string(condition) + ") and " + aim);
    if (found.empty()) return false;
    chosen = found[below(static_cast<int>(found.size()))];
    doing_ = std::string(action) + " " + chosen.number;
    // A temporary number starts with a colon, so this counts how often users meet a document whose
    // entry is not finished.
    if (chosen.number.starts_with(':')) count(std::string(action) + " of a document being entered");
    return true;
}

bool Walk::wasDone(std::string_view action, std::string_view type) const {
    return done_.contains(std::string(action) + " " + std::string(type) + ": done");
}

// Looks from nextAim_ onwards, round the end, for a pair of action and kind that has not been done
// yet. False means that all of them have been done, and the step is then drawn at random as usual.
bool Walk::steer() {
    constexpr int pairs = std::size(actions) * std::size(kinds);
    for (int tried = 0; tried < pairs; ++tried) {
        // The kinds run fastest. Pair 11, for example, is 11 / 5 = 2, "cancel", and 11 % 5 = 1,
        // "CR".
        const int at = (nextAim_ + tried) % pairs;
        const char* action = actions[at / std::size(kinds)];
        const char* type = kinds[at % std::size(kinds)];
        if (wasDone(action, type)) continue;
        // The counter belongs to the pair at nextAim_. When that pair has been done meanwhile and
        // the search moves past it, the new pair starts with its full patience.
        if (at != nextAim_) aimedAgain_ = 0;
        // What the pair needs first is done on the steered steps before its own; one that keeps failing holds up no
        // other.
        if (aimAt(action, type) || ++aimedAgain_ >= patience) {
            nextAim_ = (at + 1) % pairs;
            aimedAgain_ = 0;
        } else {
            nextAim_ = at;
        }
        return true;
    }
    return false;
}

// Does the wanted action if a document is ready for it, and otherwise the nearest earlier action
// that can be done now. True only when it was the wanted one. With empty books, "unpost" on IR
// goes back over post, approve and insert of IR, then approve of IT, and inserts an IT at back =
// 5; later calls find that shipment and get further.
bool Walk::aimAt(std::string action, std::string type) {
    // No action needs more than five others before it: a receipt's unposting needs its posting, its approval, the
    // receipt, its shipment's approval and the shipment.
    for (int back = 0; back <= 5; ++back) {
        if (action == "insert" || action == "cancel") {
            // Only the insert of a receipt has something to wait for, a shipment not fully
            // received. Cancelling a receipt's entry goes ahead without one.
            if (action == "cancel" || type != "IR" || !documents(shipments).empty()) {
                act(action, {}, type);
                return back == 0;
            }
            action = "approve";
            type = "IT";
            continue;
        }
        const Need need = needOf(action, type);
        const std::string aim = "TrType='" + type + "' and " + need.condition;
        if (!documents(aim).empty()) {
            act(action, aim, type);
            return back == 0;
        }
        action = need.before;
    }
    return false;
}

void Walk::step() {
    ++steps_;
    // closeAll shares out cost centres when lastTold_ is the complaint about them, so a message
    // left over from an earlier step would mislead it.
    lastTold_.clear();
    // Now and then the users turn to what none of them has managed yet on a kind, so that even a short walk does all
    // nine on all five.
    if (alone_ && steps_ >= firstSteered && steps_ % steerEvery == 0 && steer()) return count("steps steered");
    // Out of twenty steps, about so many of each.
    const int roll = below(20);
    // The rolls give five inserts, one cancelled entry, three changes, one deletion, three
    // approvals, one unapproval, two postings and one unposting. Rolls 17 to 19 are left for
    // voiding.
    if (roll < 5) return insert(false);
    if (roll < 6) return insert(true);
    if (roll < 9) return change();
    if (roll < 10) return remove();
    if (roll < 13) return approve();
    if (roll < 14) return unapprove();
    if (roll < 16) return post(false);
    if (roll < 17) return post(true);
    return voidOne();
}

// The type matters only to insert and cancel, which have no document yet. For the others the kind
// is already part of the aim.
void Walk::act(std::string_view action, const std::string& aim, const std::string& type) {
    if (action == "insert") return insert(false, type);
    if (action == "change") return change(aim);
    if (action == "cancel") return insert(true, type);
    if (action == "delete") return remove(aim);
    if (action == "approve") return approve(aim);
    if (action == "unapprove") return unapprove(aim);
    if (action == "post") return post(false, aim);
    if (action == "unpost") return post(true, aim);
    voidOne(aim);
}

// A random step takes any user, so users also try what they may not do. An aimed step takes one
// who may enter the kind, if the walk has one.
Walk::User& Walk::actor(const Document& document, const std::string& aim) {
    User* user = aim.empty() ? nullptr : enterer(kindOf(document.type));
    return user ? *user : anyUser();
}

void Walk::insert(bool thenCancel, const std::string& type) {
    // A user who may enter only some kinds chooses among those.
    std::vector<const char*> types;
    // DB and CR stand twice, so each is drawn twice as often as any other kind.
    for (const char* offered : {"DB", "DB", "CR", "CR", "LT", "IT", "IR"})
        if (std::ranges::any_of(users_, [&](const auto& user) { return mayEnter(*user, kindOf(offered)); }))
            types.push_back(offered);
    // Without this the draw below would be made from an empty list.
    if (type.empty() && types.empty()) return;
    const Kind& kind = kindOf(type.empty() ? types[below(static_cast<int>(types.size()))] : type);
    User* user = enterer(kind);
    if (!user) return;
    const int before = documentCount();
    doing_ = "entering a new " + kind.type;
    user->clerk.onThread([&] { GLO.INTRTYPE = kind.type; }).open([form = kind.form] { form(0); }, Request::Insert);
    settle(*user);
    // The form may refuse to open and tell so in a box, which settle has read. Nothing was entered
    // then, so nothing is counted.
    if (user->clerk.depth() == 0) return;
    // The key is taken while the form is open, because after closing it is the only way to ask
    // whether this very document is still there. The number stays empty.
    Document entered{kind.type};
    user->clerk.onThread([&] {
        entered.site = INT4.SiteID;
        entered.sys = INT4.Sys;
    });
    fillHeader(*user, kind);
    // For the copied kinds lastTold_ must still hold what the copy at the end of fillHeader told.
    // A step put in between that brings up a message would replace it, and the line that waits for
    // lots would no longer be sought out.
    if (kind.takesLinesByHand())
        for (int lines = 1 + below(3); lines > 0 && user->clerk.depth() == 1; --lines) addLine(*user, kind);
    else if (const bool lotsWanted = lastTold_.find(manualLots) != std::string::npos;
             lotsWanted ? !chance(4) : chance(3))
        changeLine(*user, kind, lotsWanted ? lotItem : "");
    if (!thenCancel) finishCostCentres(*user);
    if (user->clerk.depth() == 1) tryPress(*user, thenCancel ? "?CANCEL" : "?OK");
    closeAll(*user);
    const std::string what = (thenCancel ? "cancel " : "insert ") + kind.type;
    const bool saved = user->clerk.response() == Response::Completed;
    // Other users may delete the document as soon as it is saved, or number theirs meanwhile.
    if (!alone_) return outcome(what, thenCancel ? !saved && !stateOf(entered).exists : saved);
    // Counting headers proves something only because nobody else adds or deletes any in a walk
    // that is alone. A cancelled entry must leave the count no higher, and a saved one raises it
    // by one.
    const int after = documentCount();
    EXPECT_LE(after - before, thenCancel ? 0 : 1) << "A cancelled or refused document was left behind";
    EXPECT_EQ(saved, after > before) << "The form's answer does not tell whether the document was saved";
    outcome(what, thenCancel ? after == before : saved);
}

// Any document may be picked, approved, posted or void ones too, so refused changes are part of
// the walk. Done means that the totals moved, so a change that leaves them alike counts as not
// done.
void Walk::change(const std::string& aim) {
    Document document;
    if (!pick("1=1", aim, document, "change")) return;
    const Kind& kind = kindOf(document.type);
    User* user = enterer(kind);
    if (!user) return;
    const State before = stateOf(document);
    openHeader(*user, document);
    if (user->clerk.depth() == 1) {
        switch (below(3)) {
            case 0:
                if (kind.takesLinesByHand()) addLine(*user, kind);
                break;
            case 1: changeLine(*user, kind); break;
            default: removeLine(*user);
        }
    }
    // This comes after the lines, because a changed net amount no longer matches what was shared
    // out before.
    finishCostCentres(*user);
    if (user->clerk.depth() == 1) tryPress(*user, chance(5) ? "?CANCEL" : "?OK");
    closeAll(*user);
    outcome("change " + kind.type, stateOf(document).totals != before.totals);
}

// The outcome is counted only if the browse listed the document. The windows are closed before the
// state is read, so whatever they still had to finish is included.
void Walk::remove(const std::string& aim) {
    Document document;
    if (!pick("1=1", aim, document, "delete")) return;
    User& user = actor(document, aim);
    if (browseTo(user, document)) {
        user.clerk.key(Key::Delete);
        settle(user);
        // Some kinds show the document and wait for OK.
        if (user.clerk.depth() == 2) tryPress(user, chance(6) ? "?CANCEL" : "?OK");
        closeAll(user);
        outcome("delete " + document.type, !stateOf(document).exists);
    }
    closeAll(user);
}

void Walk::approve(const std::string& aim) {
    Document document;
    if (!pick("Approved=0 and Void_=0", aim, document, "approve")) return;
    // Aimed steps always go to the first user, while random ones sometimes go to another, who may
    // be refused.
    User& user = aim.empty() && chance(4) ? anyUser() : *users_.front();
    if (browseTo(user, document)) {
        tryPress(user, "?APPROVE");
        outcome("approve " + document.type, stateOf(document).approved);
    }
    closeAll(user);
}

// Unlike approval, this goes through the header form, and OK must follow the button for the form
// to be saved.
void Walk::unapprove(const std::string& aim) {
    Document document;
    if (!pick("Approved=1", aim, document, "unapprove")) return;
    User& user = aim.empty() && chance(4) ? anyUser() : *users_.front();
    openHeader(user, document);
    // One button serves both directions, so its caption is checked first. Pressing it unread could
    // approve a document that another user has unapproved in the meantime.
    if (user.clerk.depth() == 1 && user.clerk.window().find("?APPROVE") && user.clerk.text("?APPROVE") == "Unapprove")
        tryPress(user, "?APPROVE");
    if (user.clerk.depth() == 1) tryPress(user, "?OK");
    closeAll(user);
    const State after = stateOf(document);
    // A deleted document also reads as not approved, so it must still exist for the action to
    // count.
    outcome("unapprove " + document.type, after.exists && !after.approved);
}

// The argument tells the state to start from: true takes a posted document and unposts it, false
// does the opposite. The same button does both, and the action is done when the flag has flipped.
void Walk::post(bool posted, const std::string& aim) {
    Document document;
    // Now and then a document that is not ready, to be refused.
    const char* const condition = posted ? "Posted=1" : chance(4) ? "Posted=0" : "Posted=0 and Approved=1";
    if (!pick(condition, aim, document, "post or unpost")) return;
    User& user = actor(document, aim);
    if (browseTo(user, document)) {
        tryPress(user, "?POST");
        outcome((posted ? "unpost " : "post ") + document.type, stateOf(document).posted != posted);
    }
    closeAll(user);
}

void Walk::voidOne(const std::string& aim) {
    Document document;
    if (!pick("Void_=0", aim, document, "void")) return;
    User& user = actor(document, aim);
    if (browseTo(user, document)) {
        tryPress(user, "?VOID");
        outcome("void " + document.type, stateOf(document).voided);
    }
    closeAll(user);
}

void Walk::fillHeader(User& user, const Kind& kind) {
    if (kind.isAdjustment()) {
        tryType(user, "?LOC:COACODE", chance(4) ? allocatedContraAccount : plainContraAccount);
    } else if (kind.type == "LT") {
        // Adding 1 to 4 and wrapping at 5 gives a second location that differs from the first.
        // From 3 with a draw of 2, for example, it is (3 + 1 + 2) % 5 = 1.
        const int from = below(5);
        tryType(user, "?INT4:LOCATIONID", transferLocations[from]);
        tryType(user, "?INT4:LOCATIONID2", transferLocations[(from + 1 + below(4)) % 5]);
    } else {
        // A shipment goes into transit, which keeps lots, from a location that keeps them or from one that does not.
        static const char* const shippedFrom[] = {"MAIN-A", "MAIN-B", "MAIN-LOT"};
        if (kind.type == "IT") tryType(user, "?INT4:LOCATIONID", shippedFrom[below(3)]);
        // The lookup is the window at depth 2. Its first column has its own heading for each kind,
        // so the heading is read from the window rather than named here. An empty list is left
        // with Esc, and the header then stays without lines.
        if (user.clerk.depth() == 1 && tryPress(user, "?CALLLOOKUP:10") && user.clerk.depth() == 2) {
            const Clerk::Texts headers = user.clerk.headers();
            const Clerk::Texts offered = headers.empty() ? Clerk::Texts{} : user.clerk.column(headers.front());
            if (!offered.empty() && user.clerk.canUse("?SELECT")) {
                user.clerk.highlight(offered[below(static_cast<int>(offered.size()))]);
                tryPress(user, "?SELECT");
            } else {
                user.clerk.key(Key::Esc);
                settle(user);
            }
        }
    }
}

// Starts from the header form and tries to end there, because the loop in insert goes on only at
// depth 1. A line that OK refuses is therefore cancelled.
void Walk::addLine(User& user, const Kind& kind) {
    const bool lots = keepsLots(user, kind);
    if (!tryPress(user, "?INSERT") || user.clerk.depth() != 2) return;
    tryType(user, "?INT2:ITEMID", lots ? lotItem : items[below(4)]);
    if (kind.isAdjustment()) tryType(user, "?INT2:LOCATIONID", lots ? lotLocations[below(2)] : locations[below(3)]);
    if (lots)
        for (int count = 1 + below(2); count > 0 && user.clerk.depth() == 2; --count) addLot(user, kind);
    else
        tryType(user, "?INT2:QT", quantities[below(8)]);
    if (user.clerk.depth() == 2) tryPress(user, chance(8) ? "?CANCEL" : "?OK");
    if (user.clerk.depth() == 2) tryPress(user, "?CANCEL");
}

// For an adjustment this is free choice, as the line names its own location. A location transfer
// has its locations in the header, so they are read from there, and lots are considered only if
// one of the two keeps them.
bool Walk::keepsLots(User& user, const Kind& kind) {
    if (kind.isAdjustment()) return chance(4);
    if (kind.type != "LT" || user.clerk.depth() != 1) return false;
    const auto keeps = [&](std::string_view entry) {
        const std::string location = user.clerk.text(entry);
        return std::find(std::begin(lotLocations), std::end(lotLocations), location) != std::end(lotLocations);
    };
    return (keeps("?INT4:LOCATIONID") || keeps("?INT4:LOCATIONID2")) && !chance(3);
}

void Walk::addLot(User& user, const Kind& kind) {
    // A debit line takes lots that are new, or lots that the item already has; a credit line and a transfer from a
    // location that keeps lots take lots in stock there, and a transfer into one new lots.
    if (kind.type == "DB" && usable(user, "?INT2:NEWLOT_") && chance(2)) tryPress(user, "?INT2:NEWLOT_");
    // The second insert button is tried when the first cannot be used, and the count below records
    // its lots as new ones.
    const char* button = usable(user, "?INSERT") ? "?INSERT" : "?INSERT:2";
    if (!usable(user, button) || !tryPress(user, button) || user.clerk.depth() != 3) return;
    if (usable(user, "?CALLLOOKUP") && !chance(8)) {
        tryPress(user, "?CALLLOOKUP");
        if (user.clerk.depth() == 4) {
            const Clerk::Texts offered = user.clerk.column("Lot ID");
            if (!offered.empty() && usable(user, "?SELECT")) {
                user.clerk.highlight(offered[below(static_cast<int>(offered.size()))]);
                tryPress(user, "?SELECT");
            } else {
                user.clerk.key(Key::Esc);
                settle(user);
            }
        }
    } else {
        // The counter runs through the whole walk, so names N1, N2 and so on do not repeat within
        // it.
        tryType(user, "?INTL:LOTID", "N" + std::to_string(++lotsNamed_));
    }
    tryType(user, "?INTL:QT", quantities[below(8)]);
    if (user.clerk.depth() == 3) tryPress(user, "?OK");
    // Back at the line form, the lot was accepted. At depth 3 the lot form is still open after a
    // refusal and is cancelled, which leaves the line form for the caller.
    if (user.clerk.depth() == 2)
        return count("lot entered on " + kind.type + (std::string_view(button) == "?INSERT" ? "" : ", a new one"));
    if (user.clerk.depth() == 3) tryPress(user, "?CANCEL");
}

// The line of the given item is preferred; if it is not in the list, as with the empty default,
// any line is drawn. Nothing happens when there are no lines or the form does not allow changes.
void Walk::changeLine(User& user, const Kind& kind, std::string_view item) {
    // The header form may have closed on its own, for a document that another user deleted.
    if (user.clerk.depth() != 1) return;
    const Clerk::Texts lines = user.clerk.column("Item ID");
    if (lines.empty() || !user.clerk.canUse("?CHANGE")) return;
    const bool listed = std::find(lines.begin(), lines.end(), item) != lines.end();
    user.clerk.highlight(listed ? std::string(item) : lines[below(static_cast<int>(lines.size()))]);
    if (!tryPress(user, "?CHANGE") || user.clerk.depth() != 2) return;
    // The quantity of a line with lots is theirs.
    if (!tryType(user, "?INT2:QT", quantities[below(8)])) addLot(user, kind);
    if (user.clerk.depth() == 2) tryPress(user, "?OK");
    if (user.clerk.depth() == 2) tryPress(user, "?CANCEL");
}

void Walk::removeLine(User& user) {
    if (user.clerk.depth() != 1) return;
    const Clerk::Texts lines = user.clerk.column("Item ID");
    if (lines.empty() || !user.clerk.canUse("?DELETE")) return;
    user.clerk.highlight(lines[below(static_cast<int>(lines.size()))]);
    tryPress(user, "?DELETE");
    if (user.clerk.depth() == 2) tryPress(user, "?OK");
}

// Does nothing unless the header form is on top and offers the cost centres.
void Walk::finishCostCentres(User& user) {
    if (user.clerk.depth() != 1 || !usable(user, "?CC")) return;
    // Now and then the clerk forgets them, and is told so on approving or saving.
    if (chance(3)) {
        const bool approves = usable(user, "?APPROVE") && user.clerk.text("?APPROVE") == "Approve";
        // Cleared so that a match afterwards can only come from the button pressed here.
        lastTold_.clear();
        tryPress(user, approves ? "?APPROVE" : "?OK");
        if (lastTold_ == unbalanced)
            count(approves ? "approval refused for cost centres" : "save refused for cost centres");
        // OK may have saved and closed the form, and then there is nothing left to share out.
        if (user.clerk.depth() != 1) return;
    }
    allocate(user);
}

// Can start from the header form, where it presses the button itself, or inside the allocation
// window, which closeAll may find still open. The title tells that window from a line form, which
// is at depth 2 as well.
void Walk::allocate(User& user) {
    Clerk& clerk = user.clerk;
    const bool inAllocation = clerk.depth() == 2 && clerk.title() == "Cost Center for Adjustment";
    if (!inAllocation && (clerk.depth() != 1 || !usable(user, "?CC"))) return;
    // closeAll calls this because of the message in lastTold_. Cleared here, the message leads to
    // another round only if the form complains again.
    lastTold_.clear();
    std::string site;
    int sys = 0;
    clerk.onThread([&] {
        site = INT4.SiteID;
        sys = INT4.Sys;
    });
    if (!inAllocation && (!tryPress(user, "?CC") || clerk.depth() != 2)) return;
    // What of the net amount is not yet shared out in a dimension, as its totals show it.
    const auto unshared = [&](int dimension) {
        // The net amount less the stored shares: 100 with 40 shared out leaves 60. Without any
        // shares the sum is null and counts as 0.0. A failed read gives no value, which is not the
        // same as nothing left.
        const auto rest = db().scalar<Decimal>(
            sql("select h.NetAmt - isnull((select sum(c.Amount) from DBA.INTRCCDtl c where c.SiteID=h.SiteID and"
                " c.Sys=h.Sys and c.CC_No=?), 0.0) from DBA.INTransHdr h where h.SiteID=? and h.Sys=?",
                dimension + 1, site, sys));
        EXPECT_TRUE(succeeded(rest));
        return rest ? std::optional<Decimal>(*rest) : std::nullopt;
    };
    for (int dimension = 0; dimension < 2 && clerk.depth() == 2; ++dimension) {
        clerk.highlight(dimensions[dimension]);
        // A dimension that adds up, perhaps shared out meanwhile by another user, is left as it is.
        if (const auto rest = unshared(dimension); rest && rest->isZero()) continue;
        // What was allocated before goes, and the net amount is shared anew.
        for (int tries = 0;
             tries < 20 && clerk.depth() == 2 && !clerk.column("CC ID", "?LIST:2").empty() && usable(user, "?DELETE");
             ++tries) {
            clerk.highlight(clerk.column("CC ID", "?LIST:2").front(), "?LIST:2");
            tryPress(user, "?DELETE");
        }
        const int offered = dimension == 0 ? 3 : 2;
        const int first = below(offered);
        const bool split = chance(2);
        if (!tryPress(user, "?INSERT") || clerk.depth() != 3) break;
        clerk.choose("?LOC:CCID", costCentres[dimension][first]);
        tryPress(user, "?INT7:PCT_");
        tryType(user, "?INT7:PCT", split ? "40" : "100");
        if (clerk.depth() == 3) tryPress(user, "?OK");
        if (clerk.depth() == 3) tryPress(user, "?CANCEL");
        if (!split) continue;
        // The rest goes by amount, which leaves no rounding behind.
        const auto rest = unshared(dimension);
        if (!rest || *rest <= 0 || !tryPress(user, "?INSERT") || clerk.depth() != 3) continue;
        // The next name, wrapping round, so the two shares go to different cost centres.
        clerk.choose("?LOC:CCID", costCentres[dimension][(first + 1) % offered]);
        tryType(user, "?INT7:AMOUNT", rest->toString());
        if (clerk.depth() == 3) tryPress(user, "?OK");
        if (clerk.depth() == 3) tryPress(user, "?CANCEL");
    }
    if (clerk.depth() == 2) tryPress(user, "?CLOSE");
    // If the window refuses to close, depth is still 2 and the sharing is not counted.
    if (clerk.depth() < 2) count("cost centres shared out");
}

// INT4 is loaded on the user's own thread before the form opens for a change. A document that is
// gone leaves no window open, so callers must look at the depth before they go on.
void Walk::openHeader(User& user, const Document& document) {
    const Kind& kind = kindOf(document.type);
    // The browse offers only what it can read, so a document that another user deleted is not opened.
    bool found = false;
    user.clerk.onThread([&] { found = INT4.find(document.site, document.sys); });
    if (!found) return count("gone before " + user.login + " opened it");
    user.clerk.open([form = kind.form] { form(0); }, Request::Change);
    settle(user);
}

// On true the document is highlighted in the open browse, ready for a button. On false the browse
// may still be open, so callers run closeAll in both cases.
bool Walk::browseTo(User& user, const Document& document) {
    Clerk& clerk = user.clerk;
    clerk.open(kindOf(document.type).browse);
    settle(user);
    if (clerk.depth() != 1) return false;
    const Control* list = clerk.window().find("?LIST");
    if (!list || !list->takesInput()) return false;
    // Paging only goes down, so the search has to begin at the top. An empty list has no row to
    // click.
    if (!clerk.column("No").empty()) clerk.click("?LIST").key(Key::Home);
    for (int pages = 0; pages < 100; ++pages) {
        const Clerk::Texts numbers = clerk.column("No");
        if (std::find(numbers.begin(), numbers.end(), document.number) != numbers.end()) {
            clerk.highlight(document.number);
            return true;
        }
        // Checked after the page has been searched, so the last page is looked at too.
        if (clerk["?LIST"].page.atEnd) break;
        clerk.key(Key::PageDown);
    }
    count("not listed for " + user.login);
    return false;
}

// Must run after anything that can bring up a box, as the windows below wait for it. A message is
// tallied and kept in lastTold_, while a question is answered, mostly with yes, and leaves
// lastTold_ alone. A failure is reported but still dismissed, so the walk can go on. Twenty boxes
// in a row count as one that never ends.
void Walk::settle(User& user) {
    for (int boxes = 0; boxes < 20; ++boxes) {
        const std::optional<Message> box = user.clerk.shownBox();
        if (!box) return;
        if (isFailure(*box))
            ADD_FAILURE() << user.login << " was told of a failure while " << doing_ << " in " << user.clerk.title()
                          << ": " << box->title << ": " << box->text;
        if (box->isQuestion) {
            user.clerk.answer(chance(10) ? Answer::No : Answer::Yes);
        } else {
            ++refusals_[box->text];
            lastTold_ = box->text;
            user.clerk.box();
        }
    }
    ADD_FAILURE() << user.login << " has a box that comes up again and again";
}

// Leaves the windows from the top down, one attempt per round, and gives up after twelve with a
// failure that names the window.
void Walk::closeAll(User& user) {
    for (int tries = 0; tries < 12; ++tries) {
        settle(user);
        if (user.clerk.depth() == 0) return;
        // A header form is not left while its cost centres do not add up, so the user shares them out first.
        if (lastTold_ == unbalanced) allocate(user);
        // Once lots have been stored, a line form offers only OK.
        if (!usable(user, "?CANCEL") && usable(user, "?OK"))
            tryPress(user, "?OK");
        else
            user.clerk.key(Key::Esc);
    }
    // What the last try brought up is read, so that the failure names the window and why it stayed.
    settle(user);
    if (user.clerk.depth() == 0) return;
    ADD_FAILURE() << user.login << " cannot leave " << user.clerk.title() << " while " << doing_
                  << (lastTold_.empty() ? "" : ", last told: " + lastTold_);
}

// True means that the text was typed, not that the form took it; a refusal shows in lastTold_.
// False means that the entry is missing, hidden or disabled, which changeLine uses to recognise a
// line whose quantity comes from its lots.
bool Walk::tryType(User& user, std::string_view entry, const std::string& text) {
    const Control* control = user.clerk.depth() > 0 ? user.clerk.window().find(entry) : nullptr;
    if (!control || !control->visible() || !control->takesInput()) return false;
    user.clerk.type(entry, text);
    settle(user);
    return true;
}

bool Walk::usable(User& user, std::string_view control) {
    const Control* found = user.clerk.depth() > 0 ? user.clerk.window().find(control) : nullptr;
    return found && found->visible() && found->takesInput();
}

// The press or the boxes after it may open or close windows, so callers check the depth again, and
// the control found here is not used afterwards.
bool Walk::tryPress(User& user, std::string_view button) {
    const Control* control = user.clerk.depth() > 0 ? user.clerk.window().find(button) : nullptr;
    if (!control || !control->visible() || !control->takesInput()) return false;
    user.clerk.press(button);
    settle(user);
    return true;
}

namespace {

// The column types must match the query's select list in number and order. The rows are sorted as
// finished text, so the order in which an engine returns them does not show in the result.
template <class... Columns>
void digestOf(std::ostringstream& out, std::string_view title, std::string_view query) {
    const auto rows = db().rows<Columns...>(Sql::trusted(std::string(query)));
    EXPECT_TRUE(succeeded(rows)) << title;
    if (!rows) return;
    std::vector<std::string> lines;
    for (const auto& row : *rows) {
        std::ostringstream line;
        std::apply([&](const auto&... cell) { ((line << cell << ' '), ...); }, row);
        lines.push_back(line.str());
    }
    std::sort(lines.begin(), lines.end());
    out << title << '\n';
    for (const std::string& line : lines) out << "  " << line << '\n';
}

}  // namespace

// Looks at documents that are not void, for items with lots in locations that use them. The lots
// must add up to the line's quantity: a line of 5 with lots of 2 and 2 is reported. Missing lots
// count as 0.0, so a line of quantity zero needs none.
void expectLotsOnEveryLotLine() {
    const auto lines = db().rows<std::string, std::string, int>(
        sql("select h.TrNo, d.ItemID, d.LineNo from DBA.INTransDtl d join DBA.INTransHdr h on h.SiteID=d.SiteID and"
            " h.Sys=d.Sys join DBA.INItem i on i.ItemID=d.ItemID join DBA.INLocation l on l.LocationID=d.LocationID"
            " where h.Void_=0 and i.Lot_<>0 and l.UseLot_=1 and d.Qty<>isnull((select sum(t.Qty) from DBA.INTransLot t"
            " where t.SiteID=d.SiteID and t.Sys=d.Sys and t.LineNo=d.LineNo), 0.0)"));
    ASSERT_TRUE(succeeded(lines));
    for (const auto& [number, item, lineNo] : *lines)
        ADD_FAILURE() << "Line " << lineNo << " of " << number << " has " << item << " without lots for all of it";
}

// Two sets of books with the same contents give the same text. Lines, lots and cost centres are
// listed under the document number, not under SiteID and Sys, so a difference in those keys alone
// does not show.
std::string digestOfTheBooks() {
    std::ostringstream out;
    digestOf<std::string, std::string, int, int, int, Decimal, Decimal, Decimal, Decimal>(
        out, "documents",
        "select TrNo, TrType, Approved, Posted, Void_, NetAmt, ControlTotal, COGS1, COGS2 from DBA.INTransHdr");
    digestOf<std::string, std::string, int, Decimal, Decimal, Decimal, Decimal>(
        out, "lines",
        "select h.TrNo, d.ItemID, d.LineNo, d.QT, d.Qty, d.COGS1, d.GrossAmt from DBA.INTransDtl d"
        " join DBA.INTransHdr h on h.SiteID=d.SiteID and h.Sys=d.Sys");
    digestOf<std::string, std::string, int, Decimal>(
        out, "balances", "select ItemID, LocationID, PeriodID, EndQty from DBA.INItemBalance");
    digestOf<std::string, std::string, Decimal, Decimal, Decimal>(
        out, "holdings", "select ItemID, LocationID, Qty, Value1, Value2 from DBA.INHolding");
    digestOf<std::string, std::string, Decimal, Decimal>(
        out, "layers", "select ItemID, LocationID, Qty, Value1 from DBA.INFIFOBalance");
    digestOf<std::string, std::string, std::string, Decimal>(
        out, "lots", "select ItemID, LocationID, LotID, Qty from DBA.INLotBalance");
    digestOf<std::string, int, std::string, Decimal, Decimal>(
        out, "lots of lines",
        "select h.TrNo, t.LineNo, t.LotID, t.QT, t.Qty from DBA.INTransLot t"
        " join DBA.INTransHdr h on h.SiteID=t.SiteID and h.Sys=t.Sys");
    digestOf<std::string, int, std::string, Decimal, Decimal, Decimal, Decimal>(
        out, "cost centres",
        "select h.TrNo, c.CC_No, c.CC_ID, c.Pct, c.Amount, c.Amount1, c.Amount2 from DBA.INTRCCDtl c"
        " join DBA.INTransHdr h on h.SiteID=c.SiteID and h.Sys=c.Sys");
    // Variances, like the journals below, are summed by group, so it does not matter over how many
    // rows an amount is spread.
    digestOf<std::string, std::string, Decimal, Decimal>(
        out, "variances",
        "select ItemID, LocationID, sum(Amount1), sum(Amount2) from DBA.INVariance group by ItemID, LocationID");
    digestOf<std::string, int, Decimal, Decimal>(
        out, "journals",
        "select j.SourceTrNo, d.COAID, sum(d.Amount1), sum(d.Amount2) from DBA.GLTrHdr j"
        " join DBA.GLTrDtl d on d.SiteID=j.SiteID and d.Sys=j.Sys group by j.SourceTrNo, d.COAID");
    return out.str();
}

}  // namespace stock
