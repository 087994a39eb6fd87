// Hostile text typed into every entry and every locator of every window of the module, as a user at the keyboard, a
// barcode scanner or a paste would put it there. The program neither crashes nor keeps the user waiting, the text
// reaches the database only as a bound argument, and a window that is left without saving leaves every table as it was.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <set>

#include "platform/database/schema.h"
#include "platform/records/lots.h"
#include "platform/runtime/text.h"
#include "src/accounting/account_lists.h"
#include "src/accounting/cost_centres.h"
#include "src/accounting/tax_series.h"
#include "src/adjustment/credit/browse.h"
#include "src/adjustment/credit/header_form.h"
#include "src/adjustment/credit/line_form.h"
#include "src/adjustment/credit/pick_lists.h"
#include "src/adjustment/debit/browse.h"
#include "src/adjustment/debit/header_form.h"
#include "src/adjustment/debit/line_form.h"
#include "src/adjustment/debit/pick_lists.h"
#include "src/adjustment/pick_lists.h"
#include "src/frame/outside_procedures.h"
#include "src/transfer/intersite/browse.h"
#include "src/transfer/intersite/header_form.h"
#include "src/transfer/intersite/line_form.h"
#include "src/transfer/intersite/pick_lists.h"
#include "src/transfer/location/browse.h"
#include "src/transfer/location/cost_simulation.h"
#include "src/transfer/location/header_form.h"
#include "src/transfer/location/line_form.h"
#include "src/transfer/location/pick_lists.h"
#include "src/transfer/receipt/browse.h"
#include "src/transfer/receipt/header_form.h"
#include "src/transfer/receipt/line_form.h"
#include "src/transfer/receipt/pick_lists.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/every_window.h"
#include "tests/support/failure_box.h"
#include "tests/support/hostile_values.h"
#include "tests/support/orders.h"
#include "tests/support/reports.h"

namespace stock {
namespace {

using Clock = std::chrono::steady_clock;

/// However hostile the text, the program answers a keystroke within this.
constexpr auto longestStep = std::chrono::seconds(10);

/// A window procedure as the module exports it, and the document it works on.
struct Probed {
    std::string name;
    std::function<void()> procedure;
    Request request = Request::None;
    /// Whose header, first line and its lot are in the buffers: a key of HostileEntries::documents, whose first two
    /// letters name the type; none when empty.
    std::string kind;
    std::string login = "CLERK";
    /// From the window that the procedure opens to the one that is worked, when that is another.
    std::function<void(Clerk&)> reach;
};

void debitLine() { FINDBADJUSTDTL(0, 0, 0); }
void creditLine() { FINCRADJUSTDTL(0, 0, 0); }
void leftOpen(Clerk&) {}

/// The documents' windows in this company's documents, which are numbered by hand, priced and taxed, as a clerk opens
/// them. The pick lists and the host's and siblings' windows are probed from the windows of every part, below, and from
/// the "..." of these.
const std::vector<Probed>& openings() {
    using enum Request;
    static const std::vector<Probed> all{
        {"debit_browse", TADJUSTDB},
        {"credit_browse", TADJUSTCR},
        {"location_transfer_browse", TLOCTRANSFER},
        {"intersite_transfer_browse", TROTRANSFER},
        {"receipt_browse", TRORECEIPT, None, "", "EASTCLERK"},
        {"new_debit", [] { FADJUSTDB2(0); }, Insert, "DB"},
        {"new_credit", [] { FADJUSTCR2(0); }, Insert, "CR"},
        {"new_location_transfer", [] { FLOCTRANSFER(0); }, Insert, "LT"},
        {"new_intersite_transfer", [] { FROTRANSFER(0); }, Insert, "IT"},
        {"new_receipt", [] { FRORECEIPT(0); }, Insert, "IR", "EASTCLERK"},
        {"stored_debit", [] { FADJUSTDB2(0); }, Change, "DB"},
        {"stored_credit", [] { FADJUSTCR2(0); }, Change, "CR"},
        {"stored_location_transfer", [] { FLOCTRANSFER(0); }, Change, "LT"},
        {"stored_intersite_transfer", [] { FROTRANSFER(0); }, Change, "IT"},
        {"stored_receipt", [] { FRORECEIPT(0); }, Change, "IR", "EASTCLERK"},
        {"new_debit_line", debitLine, Insert, "DB"},
        {"new_credit_line", creditLine, Insert, "CR"},
        {"new_location_transfer_line", FLOCTRANSFERDTL, Insert, "LT"},
        {"new_intersite_transfer_line", FROTRANSFERDTL, Insert, "IT"},
        {"new_receipt_line", FRORECEIPTDTL, Insert, "IR", "EASTCLERK"},
        {"stored_debit_line", debitLine, Change, "DB"},
        {"stored_credit_line", creditLine, Change, "CR"},
        {"stored_location_transfer_line", FLOCTRANSFERDTL, Change, "LT"},
        {"stored_intersite_transfer_line", FROTRANSFERDTL, Change, "IT"},
        {"stored_receipt_line", FRORECEIPTDTL, Change, "IR", "EASTCLERK"},
        {"stored_volume_line", debitLine, Change, "DB-VOLUME"},
        {"taxed_location_transfer", [] { FLOCTRANSFER(0); }, Change, "LT-TAXED"},
        {"cost_centre_by_id", TINTRCC, None, "DB", "CLERK", [](Clerk& clerk) { clerk.press("?CHANGE"); }},
        {"cost_centre_by_description", TINTRCC, None, "DB", "CLERK",
         [](Clerk& clerk) { clerk.onThread([] { GLO.CCFORMTYPE = "0"; }).press("?CHANGE"); }},
        {"cost_centre_lookup", TINTRCC, None, "DB", "CLERK",
         [](Clerk& clerk) { clerk.press("?CHANGE").press("?CALLLOOKUP"); }},
        {"cost_centres_all_at_once", TINTRCC, None, "DB", "CLERK", [](Clerk& clerk) { clerk.press("?SHOWALL"); }},
        {"cost_centre_templates", TINTRCC, None, "DB", "CLERK",
         [](Clerk& clerk) { clerk.press("?LOC:TPL_").press("?CALLLOOKUP"); }},
        {"new_tax_invoice_series", TZK_INTAXINVOICENO, None, "", "CLERK", [](Clerk& clerk) { clerk.key(Key::Insert); }},
        // What the windows open in the host and the sibling modules, in documents of these kinds.
        {"extra_fields_of_an_approved_line", [] { FIN_EDITEXTRAFIELDS("Location Transfer"); }, Change, "LT-TAXED"},
        {"header_extra_field_values", TZKHEADER1, Select, "DB"},
        {"line_extra_field_values", TZKDETAIL1, Select, "DB"},
        {"arriving_lot", [] { FINTRANSLOT2(0, 0, 0, 0); }, Insert, "DB-LOT"},
        {"leaving_lot", [] { FINTRANSLOT_OUT(0, 0, 0, 10, 0); }, Insert, "CR-LOT"},
    };
    return all;
}

/// A primed row draws its numbers, and a number once drawn is never given back.
constexpr std::string_view drawnNumbers = "zkcounter";

/// Every row of every table, one text each, in an order that does not depend on the engine.
std::map<std::string, std::multiset<std::string>> everyTable() {
    std::map<std::string, std::multiset<std::string>> tables;
    const auto catalogue = schemaCatalogue();
    for (const std::string& table : catalogue->tableNames()) {
        if (table == drawnNumbers) continue;
        std::string list;
        std::vector<Type> types;
        for (const auto& column : *catalogue->columnsOf(table)) {
            list += (list.empty() ? "" : ", ") + column.name;
            types.push_back(column.type == Type::Null ? Type::Text : column.type);
        }
        const auto rows = db().query(Sql::trusted("select " + list + " from DBA." + table), types);
        EXPECT_TRUE(succeeded(rows)) << table;
        auto& texts = tables[table];
        for (const ResultRow& row : rows ? *rows : std::vector<ResultRow>{}) {
            std::string text;
            for (const Value& value : row) text += value.asText() + "|";
            texts.insert(text);
        }
    }
    return tables;
}

/// What changed between two readings of the tables, a line for each row that came or went.
std::vector<std::string> differences(const std::map<std::string, std::multiset<std::string>>& before,
                                     const std::map<std::string, std::multiset<std::string>>& after) {
    std::vector<std::string> lines;
    for (const auto& [table, rows] : after) {
        const auto& old = before.at(table);
        std::vector<std::string> gone, come;
        std::ranges::set_difference(old, rows, std::back_inserter(gone));
        std::ranges::set_difference(rows, old, std::back_inserter(come));
        for (const std::string& row : gone) lines.push_back(table + " lost " + row);
        for (const std::string& row : come) lines.push_back(table + " gained " + row);
    }
    return lines;
}

/// The statements whose text holds what a user typed; there must be none.
class MarkedStatements {
public:
    MarkedStatements() {
        checkStatementsWith([this](const Sql& statement) -> Status {
            const auto marked = [](const std::string& text) {
                return lower(text).find(hostileMark) != std::string::npos;
            };
            const std::lock_guard lock(mutex_);
            if (marked(statement.text())) found_.push_back(statement.text().substr(0, 200));
            return {};
        });
    }
    MarkedStatements(const MarkedStatements&) = delete;
    MarkedStatements& operator=(const MarkedStatements&) = delete;
    ~MarkedStatements() { checkStatementsWith({}); }

    std::vector<std::string> found() {
        const std::lock_guard lock(mutex_);
        return found_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> found_;
};

/// The buttons besides the "..." that only open another window: the cost centres, the extra fields of an approved
/// document, its number, and the customer's statement, advances, invoices and orders; and the key that opens the
/// window's numbering and approval rights.
const std::vector<std::string> openers{"?CC",      "?EDITEXTRA",   "?CHANGETRNO",       "?CUSTSTATEMENT",
                                       "?ADVANCE", "?OUTSTANDING", "?OUTSTANDINGORDER", "?SALESHISTORY",
                                       "?SHOWALL"};
constexpr Key rightsKey = Key::CtrlF8;

/// How deep the probe follows the windows that a window opens: the pick lists and forms of the window under test, and
/// theirs.
constexpr int deepestChild = 2;

/// Types the hostile values into the window on top and everything that comes up on the way, reads every box and
/// says no to every question, and leaves every window that opens by itself with Esc. Each window that a "..." or an
/// opener of it opens is probed the same way, and left.
class Probe {
public:
    Probe(Clerk& clerk, std::string where, int generation = 0)
        : clerk_(clerk), where_(std::move(where)), depth_(clerk.depth()), generation_(generation) {}

    void everyEntry() {
        std::size_t round = 0;
        for (const std::string& name : entries()) {
            for (const std::string& value : hostileSample(round++)) typeInto(name, value);
        }
        if (usable("?SORTLIST")) {
            // The locator reads the text as the field that the list is sorted by: a text, a number or a date.
            const std::size_t sorts = clerk_["?SORTLIST"].choices.size();
            for (std::size_t sort = 0; sort < sorts && usable("?SORTLIST"); ++sort) {
                timed("sort", [&] { clerk_.choose("?SORTLIST", clerk_["?SORTLIST"].choices.at(sort)); });
                settle();
                if (usable("?SORTBUTTON")) timed("sort", [&] { clerk_.press("?SORTBUTTON"); });
                settle();
                for (const std::string& value : hostileSample(round++)) typeInto("?LOCATOR", value);
            }
        }
        if (generation_ < deepestChild) everyChild();
    }

    /// Leaves the windows above `depth` as a user who cancels, saying yes to leaving.
    void leave(int depth = 0) {
        for (int tries = 0; tries < 40 && (clerk_.depth() > depth || clerk_.boxIsUp()); ++tries) {
            if (clerk_.questionIsUp())
                clerk_.yes();
            else if (clerk_.boxIsUp())
                expectNoFailure(clerk_.box());
            else
                timed("Esc", [&] { clerk_.key(Key::Esc); });
        }
        EXPECT_EQ(clerk_.depth(), depth) << where_ << ": a window cannot be left";
    }

    int typed() const { return typed_; }
    /// How many times an entry or a locator took input when its turn came; none in a window that only shows.
    int offered() const { return offered_; }
    /// The titles of the windows that the probe opened through a "..." or an opener, and worked.
    const std::set<std::string>& children() const { return children_; }

private:
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const Control* control : clerk_.window().controls())
            if ((control->kind() == ControlKind::Entry || control->kind() == ControlKind::TextBox) &&
                !control->name().empty())
                names.push_back(control->name());
        return names;
    }

    /// Opens each window that the one under probe opens by its "..." buttons, its openers and its rights key, and
    /// probes it.
    void everyChild() {
        if (clerk_.depth() != depth_ || clerk_.boxIsUp()) return;
        std::vector<std::string> buttons;
        clerk_.onThread([&] { buttons = lookupsOf(clerk_.window()); });
        for (const std::string& opener : openers)
            if (usable(opener)) buttons.push_back(opener);
        for (const std::string& button : buttons) {
            if (!usable(button)) continue;
            timed(button, [&] { clerk_.press(button); });
            probeAbove(button);
        }
        if (clerk_.depth() == depth_ && !clerk_.boxIsUp()) {
            timed("Ctrl+F8", [&] { clerk_.key(rightsKey); });
            probeAbove("Ctrl+F8");
        }
    }

    void probeAbove(const std::string& opener) {
        answerBoxes();
        if (clerk_.depth() <= depth_) return;
        const std::string title = clerk_.title();
        children_.insert(title);
        Probe child(clerk_, where_ + " > " + opener + " (" + title + ")", generation_ + 1);
        child.everyEntry();
        typed_ += child.typed();
        offered_ += child.offered();
        children_.insert(child.children().begin(), child.children().end());
        child.leave(depth_);
    }

    bool usable(std::string_view name) const {
        if (clerk_.depth() != depth_ || clerk_.boxIsUp()) return false;
        const Control* control = clerk_.window().find(name);
        return control && control->visible() && control->takesInput();
    }

    void typeInto(const std::string& name, const std::string& value) {
        if (!usable(name)) return;
        ++offered_;
        timed(name, [&] { clerk_.click(name); });
        settle();
        if (!usable(name) || clerk_.focus() != name) return;
        timed(name + " <- " + cut(value, 20), [&] { clerk_.send({.key = Key::Tab, .typed = value}); });
        ++typed_;
        settle();
    }

    void answerBoxes() {
        for (int round = 0; round < 60; ++round) {
            const std::optional<Message> box = clerk_.shownBox();
            if (!box) return;
            timed("box", [&] { answer(*box); });
        }
        ADD_FAILURE() << where_ << ": boxes keep coming up";
    }

    /// Reads the boxes, and works whatever window opened above the probed one.
    void settle() {
        for (int round = 0; round < 60; ++round) {
            if (const std::optional<Message> box = clerk_.shownBox()) {
                timed("box", [&] { answer(*box); });
            } else if (clerk_.depth() > depth_) {
                aboveWindow();
            } else {
                return;
            }
        }
        ADD_FAILURE() << where_ << ": boxes and windows keep coming up";
    }

    /// A pick list that a typed code opened takes a hostile value in its locator too, and is left.
    void aboveWindow() {
        if (const Control* locator = clerk_.window().find("?LOCATOR"); locator && locator->takesInput()) {
            const std::string value = hostileSample(typed_).at(typed_ % hostileClasses().size());
            timed("above locator", [&] { clerk_.click("?LOCATOR"); });
            if (!clerk_.boxIsUp() && clerk_.focus() == "?LOCATOR") {
                timed("above locator <- " + cut(value, 20), [&] { clerk_.send({.key = Key::Tab, .typed = value}); });
                ++typed_;
            }
            while (const std::optional<Message> box = clerk_.shownBox()) answer(*box);
        }
        if (clerk_.depth() > depth_) timed("Esc above", [&] { clerk_.key(Key::Esc); });
    }

    void answer(const Message& box) {
        expectNoFailure(box);
        if (box.isQuestion)
            clerk_.no();
        else
            clerk_.message();
    }

    /// Bad input is refused by a rule; a box that tells of a failure means that it reached what could not take it.
    void expectNoFailure(const Message& box) {
        EXPECT_FALSE(isFailure(box)) << where_ << ": " << box.title << ": " << box.text;
    }

    template <class Work>
    void timed(const std::string& what, Work work) {
        const auto start = Clock::now();
        work();
        EXPECT_LT(Clock::now() - start, longestStep) << where_ << ": " << what;
    }

    Clerk& clerk_;
    std::string where_;
    int depth_;
    int generation_;
    int typed_ = 0;
    int offered_ = 0;
    std::set<std::string> children_;
};

/// Opens a window, probes it and whatever it opens, and leaves it: nothing that was typed became a statement, and every
/// table is as it was.
void probeAll(Clerk& clerk, const std::string& name, const std::function<void()>& open) {
    const auto before = everyTable();
    {
        MarkedStatements marked;
        open();
        ASSERT_GT(clerk.depth(), 0) << "It does not open: " << clerk.message();

        Probe probe(clerk, name);
        probe.everyEntry();
        probe.leave();
        EXPECT_TRUE(probe.typed() > 0 || probe.offered() == 0) << "Nothing could be typed";
        EXPECT_THAT(marked.found(), testing::IsEmpty());
    }
    EXPECT_THAT(differences(before, everyTable()), testing::IsEmpty());
    expectBooksBalance();
}

/// A line form works this out for its item; it is nested far too deeply to be worked out.
void describeItemsTooDeeply(Company& company) {
    company.configure("IN_UserDefinedDesc", std::string(120, '(') + "INI26:ItemID" + std::string(120, ')'));
}

/// Debit adjustments and location transfers are numbered by hand, credit adjustments name a project and a price list.
constexpr const char* everyEntryShown = R"(
    update DBA.ZKTrType set ManualNumbering='1' where TrType in ('DB', 'LT');
    update DBA.ZKTrType set UseProject=1, PriceListType=1 where TrType='CR';
    update DBA.ZKTaxInvoiceNo set LastNo=1;)";

class HostileEntries : public testing::TestWithParam<std::tuple<Engine, std::size_t>> {
protected:
    HostileEntries() {
        putStock("BOLT", "MAIN-A", 20, 200);
        putStock("LOT", "MAIN-LOT", 10, 100, {{"A", 10}});
        const PSTRANSHDR order = putOrder({.lines = {{"BOLT", 10}}});
        const INTRANSHDR shipped = putShipment(order, "MAIN-A", {{1, 2}});
        const INTRANSHDR receipt = putReceipt(order, shipped);
        putLine(receipt, {.item = "BOLT", .qty = 2, .with = [&](INTRANSDTL& line) {
                              line.OrderNo = order.TrNo;
                              line.ROTNo = shipped.TrNo;
                              line.OrderLineNo = line.ROTLineNo = 1;
                          }});
        documents = {
            {"DB", putDocument({.type = "DB",
                                .manual = true,
                                .lines = {{"BOLT", "MAIN-A", 2, 50}},
                                .with =
                                    [](INTRANSHDR& header) {
                                        header.CounterCOAID = 5200;
                                        header.PriceID = "RETAIL";
                                    }})},
            {"CR", putDocument({.type = "CR",
                                .lines = {{"BOLT", "MAIN-A", 2}},
                                .with = [](INTRANSHDR& header) { header.PriceID = "RETAIL"; }})},
            {"LT", putDocument({.type = "LT", .from = "MAIN-A", .to = "MAIN-B", .lines = {{"BOLT", "", 2}}})},
            {"IT", putShipment(order, "MAIN-A", {{1, 2}}, DocumentState::Saved)},
            {"IR", receipt},
            {"DB-VOLUME", putDocument({.type = "DB", .lines = {{"VOLUME", "MAIN-A", 1}}})},
            {"DB-LOT", putDocument({.type = "DB", .lines = {{"LOT", "MAIN-LOT", 2, 0, {{"A", 2}}}}})},
            {"CR-LOT", putDocument({.type = "CR", .lines = {{"LOT", "MAIN-LOT", 1, 0, {{"A", 1}}}}})},
            {"LT-TAXED", putDocument({.type = "LT",
                                      .from = "MAIN-A",
                                      .to = "MAIN-B",
                                      .lines = {{"BOLT", "", 2}},
                                      .state = DocumentState::Approved,
                                      .with =
                                          [](INTRANSHDR& header) {
                                              header.CustTaxTo = "C1";
                                              header.TaxInvoiceNo = "010.001-26.00000001";
                                          }})},
        };
        const INTRANSHDR& allocated = documents.at("DB");
        company.run(sql("insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct_, Pct, Amount, Amount1) values"
                        " (?, ?, 1, 'ADMIN', 1, 100.0, ?, ?), (?, ?, 2, 'NORTH', 1, 100.0, ?, ?)",
                        allocated.SiteID, allocated.Sys, allocated.NetAmt, allocated.NetAmt, allocated.SiteID,
                        allocated.Sys, allocated.NetAmt, allocated.NetAmt));
        describeItemsTooDeeply(company);
        showEveryPart(company);
        company.run(everyEntryShown);
    }

    const Probed& openingUnderTest() const { return openings().at(std::get<1>(GetParam())); }

    Company company{std::get<0>(GetParam())};
    std::map<std::string, INTRANSHDR> documents;
};

TEST_P(HostileEntries, NeitherCrashNorHangNorBecomeAStatement) {
    const Probed& opening = openingUnderTest();
    Clerk clerk(company, opening.login);
    if (!opening.kind.empty()) {
        const INTRANSHDR document = documents.at(opening.kind);
        clerk.onThread([&] {
            GLO.INTRTYPE = opening.kind.substr(0, 2);
            // A new line is entered by barcode, a stored one by its item id.
            GLO.DBADJBC = GLO.CRADJBC = GLO.TRANSFERLOCBC =
                opening.request == Request::Insert ? EntryBy::Barcode : EntryBy::ItemId;
            GLO.CCFORMTYPE = "1";
            INT4.find(document.SiteID, document.Sys);
            INT2.find(document.SiteID, document.Sys, 1);
            INTL.find(document.SiteID, document.Sys, 1, "");
            GLO.SITEID = document.SiteID;
            GLO.SYS = document.Sys;
            GLO.LINENO = 1;
            GLO.APP = "IN";
        });
    }
    probeAll(clerk, opening.name, [&] {
        clerk.open(opening.procedure, opening.request);
        (opening.reach ? opening.reach : leftOpen)(clerk);
    });
}

/// Every window of the module and of the siblings that it opens, as the host or its parent window opens it, for the
/// superuser, who may use every button.
class HostileEveryWindow : public testing::TestWithParam<std::tuple<Engine, std::size_t>> {
protected:
    HostileEveryWindow() {
        describeItemsTooDeeply(company);
        // A stored document's form stamps its user when it opens; so they were last changed by the one who probes.
        company.run("update DBA.INTransHdr set Changed_by='SUPER'; update DBA.INTransDtl set Changed_by='SUPER';");
    }

    Company company{std::get<0>(GetParam())};
    EveryPart parts{company};
};

TEST_P(HostileEveryWindow, NeitherCrashNorHangNorBecomeAStatement) {
    const Opening opening = parts.openings().at(std::get<1>(GetParam()));
    Clerk clerk(company, "SUPER");
    clerk.onThread(opening.context);
    probeAll(clerk, opening.name, [&] { clerk.open(opening.procedure, opening.request); });
}

/// The parameters of a print button, as a company's administrator sets them up: a typed value, an expression or the
/// name of a system value, of each type.
struct ParameterSet {
    std::string kindOfSite, kindOfSys, kindOfDay, kindOfCopy;
};

/// Whatever the parameters hold, the report is shown or the user is told why not, the values reach its queries only as
/// bound arguments, and nothing but the parameters changes.
class HostileReportParameters : public WindowTest {
protected:
    RecordedReports reports{company};
};
ON_BOTH_ENGINES(HostileReportParameters);

TEST_P(HostileReportParameters, ShowTheReportOrSayWhyAndNeverBecomeAStatement) {
    const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 1}}});
    clerk.open(TADJUSTDB).highlight(document.TrNo);
    const auto before = everyTable();
    const ParameterSet sets[] = {{"U", "E", "U", "E"}, {"E", "U", "E", "U"}, {"S", "S", "S", "S"}};
    std::vector<std::string> marked;
    {
        MarkedStatements statements;
        for (const ParameterSet& set : sets)
            for (const HostileClass& each : hostileClasses())
                for (const std::string& value : each.values) {
                    SCOPED_TRACE(each.name + " as " + set.kindOfSite + ": " + cut(value, 20));
                    // As much as the column holds.
                    const std::string stored = value.substr(0, 255);
                    company.run("delete from DBA.ZK_PrintButtonParameter where ReportID='4000001';");
                    company.run(sql("insert into DBA.ZK_PrintButtonParameter (ReportID, ParamName, ParamType,"
                                    " ParamKind, ParamValue) values ('4000001', 'SiteID', 'String', ?, ?),"
                                    " ('4000001', 'Sys', 'Number', ?, ?), ('4000001', 'Today', 'Date', ?, ?),"
                                    " ('4000001', 'Copy', 'String', ?, ?)",
                                    set.kindOfSite, stored, set.kindOfSys, stored, set.kindOfDay, stored,
                                    set.kindOfCopy, stored));
                    clerk.press("?PREVIEW");
                    const bool told = clerk.boxIsUp();
                    if (told) {
                        const Message box = clerk.box();
                        EXPECT_FALSE(isFailure(box)) << box.title << ": " << box.text;
                    }
                    const std::size_t shown = reports.take().size();
                    EXPECT_TRUE(shown == 1 || (told && shown == 0)) << shown << " shown";
                }
        marked = statements.found();
    }
    EXPECT_THAT(marked, testing::IsEmpty());
    EXPECT_THAT(differences(before, everyTable()), testing::Each(testing::StartsWith("zk_printbuttonparameter ")));
}

class HostileSave : public WindowTest {};
ON_BOTH_ENGINES(HostileSave);

TEST_P(HostileSave, KeepsTheTextAsTypedAndWritesOnlyTheDocument) {
    company.run("update DBA.ZKTrType set ManualNumbering='1' where TrType='DB';");
    const std::string note = "qzx'); delete from DBA.INItem; --\r\n/* */ \\ % _ ?1 :1 $1 @SiteID 数字 🚚";
    const auto before = everyTable();
    std::vector<std::string> marked;
    {
        MarkedStatements statements;
        clerk.onThread([] { GLO.INTRTYPE = "DB"; }).open([] { FADJUSTDB2(0); }, Request::Insert);
        clerk.type("?LOC:COACODE", "5100")
            .type("?INT4:TRNO", "qzx'--")
            .type("?INT4:TRMANUALREF", "O'Brien; drop --")
            .type("?INT4:TRMANUALREF2", "qzx\\'' or 1=1")
            .type("?INT4:HEADERNOTE", note)
            .type("?INT4:FOOTERNOTE", std::string(500, '\''))
            .press("?OK");
        EXPECT_EQ(clerk.response(), Response::Completed) << clerk.message();
        marked = statements.found();
    }
    EXPECT_THAT(marked, testing::IsEmpty());
    const auto saved = selectRecords<INTRANSHDR>(sql("TrNo=?", "qzx'--"));
    ASSERT_TRUE(succeeded(saved));
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ(saved->front().TrManualRef, "O'Brien; drop --");
    EXPECT_EQ(saved->front().TrManualRef2, "qzx\\'' or 1=1");
    EXPECT_EQ(saved->front().HeaderNote, note);
    EXPECT_EQ(saved->front().FooterNote, std::string(500, '\''));
    // The header and the approver that its type names.
    EXPECT_THAT(differences(before, everyTable()),
                testing::UnorderedElementsAre(testing::StartsWith("intranshdr gained MAIN|"),
                                              testing::StartsWith("intranshdrapproval gained MAIN|")));
    expectBooksBalance();
}

INSTANTIATE_TEST_SUITE_P(, HostileEntries,
                         testing::Combine(testing::ValuesIn(enginesUnderTest()),
                                          testing::Range<std::size_t>(0, openings().size())),
                         [](const auto& test) {
                             return nameOf(std::get<0>(test.param)) + "_" + openings().at(std::get<1>(test.param)).name;
                         });

INSTANTIATE_TEST_SUITE_P(, HostileEveryWindow,
                         testing::Combine(testing::ValuesIn(enginesUnderTest()),
                                          testing::Range<std::size_t>(0, EveryPart().openings().size())),
                         [](const auto& test) {
                             std::string name = nameOf(std::get<0>(test.param)) + "_" +
                                                EveryPart().openings().at(std::get<1>(test.param)).name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace stock
