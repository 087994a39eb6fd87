// The tour: each of the five kinds of document down its road through the program's own menu and windows, worked by
// keyboard and mouse as its users work them. A clerk enters it, a second login approves and posts it, and it is
// printed to PDF. Any box that the tour does not expect, any window that does not come, and any wrong figure stops it.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/database/database.h"
#include "platform/preview/preview.h"
#include "platform/report/folders.h"
#include "platform/routines/routines.h"
#include "platform/runtime/decimal.h"
#include "src/frame/module.h"
#include "tests/desktop/running_program.h"

namespace stock::tour {
namespace {

/// What the tour did not expect.
struct Surprise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Flushed line by line, so that progress shows at once in a pipe or a log and stands before a
// failure written to stderr.
void say(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

// Declared ahead because a Kind's header function takes a Tour, while the Tour's methods take a
// Kind.
class Tour;

// Picks which of three columns of the document's header marked() answers for.
enum class Mark { Approved, Posted, Printed };

// The sign of the quantity gives the direction: above zero goes into the location, below zero
// comes out of it.
struct Move {
    std::string item, location;
    Decimal quantity;
};

// The defaulted comparison makes it a map key, ordered by item and then by location, which is also
// the order of the closing table.
struct Place {
    std::string item, location;
    friend auto operator<=>(const Place&, const Place&) = default;
};

/// "CABLE-2.5 20.00 JKT-A1 -> JKT-A2": a transfer's move out of one place and into another stand together.
std::string describe(const std::vector<Move>& moves) {
    std::string text;
    // Set for a move that has been written as the other half of an earlier one, so that a pair
    // appears once.
    std::vector<bool> told(moves.size());
    for (std::size_t at = 0; at < moves.size(); ++at) {
        if (told[at]) continue;
        const Move& move = moves[at];
        text += (text.empty() ? "" : "; ") + move.item + " " + move.quantity.abs().toString(2) + " ";
        // Looks only at later moves for the same item with the opposite quantity. In the shipment,
        // the -48 bolts out of JKT-A1 at index 0 find the +48 into TRANSIT at index 3.
        const auto other =
            std::find_if(moves.begin() + static_cast<std::ptrdiff_t>(at) + 1, moves.end(),
                         [&](const Move& each) { return each.item == move.item && each.quantity == -move.quantity; });
        if (other != moves.end() && !told[other - moves.begin()]) {
            told[other - moves.begin()] = true;
            // The half with the negative quantity is the source, so the arrow points the right way
            // whichever half comes first in the list.
            const bool out = move.quantity < Decimal{};
            text += (out ? move.location : other->location) + " -> " + (out ? other->location : move.location);
        } else {
            // A move without a partner stands alone: the debit reads "BOLT-M8 12.00 into JKT-A1".
            text += (move.quantity < Decimal{} ? "out of " : "into ") + move.location;
        }
    }
    return text;
}

/// One kind of document on its road.
struct Kind {
    // name goes into the names of the screenshots and the PDF. entry is the menu entry and also
    // the title that the browse must show. site, together with a number, identifies a document;
    // entity matters when the approver sets the menu's context.
    std::string name, entry, login, site, entity;
    /// What the clerk types into the type's drop list, and what it then reads.
    std::string typeKey, type;
    /// Fills in the open header form and its lines.
    std::function<void(Tour&)> header;
    /// What its lines do to the stock, in the inventory unit.
    std::vector<Move> moves;
};

// Takes each document through enter, approve and print, in that order. enter stores the stock from
// before the document under its number, where approve looks it up, and print goes on in the browse
// that approve leaves open. Windows are worked through user_, but stock and marks are checked in
// the database, so a window that only looks right does not pass. Failures are thrown as Surprise
// and end the tour.
class Tour {
public:
    Tour(std::string database, QString folder);

    void run();

private:
    std::string enter(const Kind& kind);
    std::string lastNumber(const std::string& site);
    /// What the location holds of the item now, from the ledger.
    Decimal stockOf(const Place& place);
    Decimal valueOf(const Place& place);
    /// Fails unless each place of the kind's moves holds what it held before, moved as the kind says.
    void expectStock(const Kind& kind, const std::map<Place, Decimal>& before, const char* when);
    /// Fails unless the PDF reads each of the texts.
    void expectPdf(const QString& path, const std::vector<std::string>& texts);
    void showStock();
    /// The second login's part.
    void approve(const Kind& kind, const std::string& number);
    void print(const Kind& kind, const std::string& number);
    /// Sets the menu's working context to the site and its entity.
    void chooseSite(const Kind& kind);
    /// Clicks the document's row in the browse.
    void highlight(const std::string& number);
    /// A mark of the document's header: Approved, Posted or Printed.
    bool marked(const Kind& kind, const std::string& number, Mark mark);
    /// The login at the program's menu until the next one comes.
    void logIn(const std::string& login);
    QWidget& open(const std::string& entry);
    /// Keys, after which no box may be up.
    void keys(std::string_view script);
    void click(std::string_view control);
    /// Tabs to the entry, types the text and leaves it with Tab.
    void fill(std::string_view entry, std::string_view text);
    void shot(const std::string& name);
    void expectWindow(const std::string& title);
    void expectNoBox();
    void expectBox(const std::string& text);

    // Kept because every login starts the program anew on the same database.
    std::string database_;
    QString folder_;
    Typist user_;
    ERRORCLASS errors_;
    INICLASS settings_;
    std::optional<PreviewOutput> preview_;
    std::optional<ThreadConnection> connection_;
    // Declared after user_, preview_ and connection_, so that it is destroyed before them.
    std::optional<RunningProgram> program_;
    int shots_ = 0;
    // Who is at the program now, for the progress lines and for the message when a site cannot be
    // chosen.
    std::string login_;
    /// What each place held before the tour moved it.
    std::map<Place, Decimal> touched_;
    /// What the places of each entered document held before it.
    std::map<std::string, std::map<Place, Decimal>> entered_;
};

Tour::Tour(std::string database, QString folder) : database_(std::move(database)), folder_(std::move(folder)) {
    settings_.INIT("stock-movements.ini");
    MORVESTAKE::INIT(&errors_, &settings_);
    // Found from the program's own folder, not the working directory: a program in /x/bin takes
    // its reports from /x/reports.
    setReportFolders({QDir::cleanPath(QApplication::applicationDirPath() + "/../reports").toStdString()});
    preview_.emplace();
    auto opened = Database::open(database_);
    if (!opened) throw Surprise(opened.error().message);
    // The tour's own connection, held for its whole life while programs come and go with each
    // login.
    connection_.emplace(std::move(*opened));
}

std::string Tour::lastNumber(const std::string& site) {
    // Takes the document with the highest Sys at the site. It is the one just entered only while
    // nobody else enters documents there, so the tour needs the site to itself.
    const auto number = db().scalar<std::string>(sql(
        "select TrNo from DBA.INTransHdr where SiteID=? and Mf=0 and Sys=(select max(Sys) from DBA.INTransHdr where SiteID=? and Mf=0)",
        site, site));
    if (!number) throw Surprise(number.error().message);
    return *number;
}

Decimal Tour::stockOf(const Place& place) {
    // The view has a row for each period, so the newest period's closing quantity is the stock
    // now.
    const auto quantity = db().scalar<Decimal>(
        sql("select first EndQty from DBA.vINItemBalance where ItemID=? and LocationID=? order by PeriodID desc",
            place.item, place.location));
    if (!quantity) throw Surprise(quantity.error().message);
    return *quantity;
}

// Used for the closing table alone; no check depends on the value.
Decimal Tour::valueOf(const Place& place) {
    const auto value = db().scalar<Decimal>(
        sql("select Value1 from DBA.INHolding where ItemID=? and LocationID=?", place.item, place.location));
    if (!value) throw Surprise(value.error().message);
    return *value;
}

void Tour::expectStock(const Kind& kind, const std::map<Place, Decimal>& before, const char* when) {
    std::map<Place, Decimal> wanted = before;
    // A place held at 100 with a move of -48 must now hold 52. Moves of the same place add up, and
    // one that is missing from before starts at zero.
    for (const Move& move : kind.moves) wanted[{move.item, move.location}] += move.quantity;
    for (const auto& [place, quantity] : wanted)
        if (const Decimal held = stockOf(place); held != quantity)
            throw Surprise(place.location + " holds " + held.toString(2) + " of " + place.item + " " + when + ", not " +
                           quantity.toString(2));
}

void Tour::expectPdf(const QString& path, const std::vector<std::string>& texts) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    // waitForFinished also answers false when pdftotext cannot be started, so the tool has to be
    // installed and on the path.
    if (!reader.waitForFinished() || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw Surprise("pdftotext cannot read " + path.toStdString());
    // Runs of spaces and line breaks become one space, so a text is found even where the layout
    // spreads or wraps it.
    const std::string pages = reader.readAllStandardOutput().simplified().toStdString();
    for (const std::string& text : texts)
        if (pages.find(text) == std::string::npos)
            throw Surprise(path.toStdString() + " does not read \"" + text + "\"");
}

void Tour::logIn(const std::string& login) {
    // Ends the running program first, so that two logins are not at work at once.
    program_.reset();
    program_.emplace(user_, Options{.database = database_, .login = login});
    login_ = login;
}

QWidget& Tour::open(const std::string& entry) {
    QWidget& window = program_->open(entry);
    expectNoBox();
    return window;
}

// For steps that must go through quietly. Where a box or a file dialog is to come, the callers use
// user_.keys directly.
void Tour::keys(std::string_view script) {
    user_.keys(script);
    expectNoBox();
}

void Tour::click(std::string_view control) {
    user_.click(control);
    expectNoBox();
}

void Tour::fill(std::string_view entry, std::string_view text) {
    // Typing must begin in the entry, so the focus is brought there by Tab as a user would.
    user_.tabTo(entry);
    // Leaving the entry makes the form take the text, so a refusal shows up here and not at some
    // later step. The text is read as a key script, in which braces name keys.
    keys(std::string(text) + "{Tab}");
}

void Tour::shot(const std::string& name) {
    const std::string number = std::to_string(++shots_);
    // Padded to two digits so that the pictures sort in the order taken. The first are
    // 01-debit-line and 02-debit-header, since the line is entered before the header's picture is
    // made.
    user_.screenshot(std::string(number.size() < 2 ? "0" : "") + number + "-" + name);
}

void Tour::expectNoBox() {
    if (const std::string box = user_.message(); !box.empty()) {
        // Taken before the throw, while the box is still on the screen.
        shot("surprise");
        throw Surprise("In " + user_.title() + " a box came up: " + box);
    }
}

void Tour::expectBox(const std::string& text) {
    // The whole text must match, and no box at all fails too, because the message is then empty.
    if (const std::string box = user_.message(); box != text)
        throw Surprise("In " + user_.title() + " the box reads \"" + box + "\" in place of \"" + text + "\"");
    // Enter closes the box. Whether another one follows is left for the next checked step to find.
    user_.keys("{Enter}");
}

void Tour::expectWindow(const std::string& title) {
    // Comes first so that a box in the way is reported by its text and not as a wrong window.
    expectNoBox();
    if (user_.title() == title) return;
    shot("surprise");
    throw Surprise("The window " + title + " did not come; " + user_.title() + " did.");
}

/// The clerk's part: the type, the rest of the header and the lines, then OK. Answers the document's number.
std::string Tour::enter(const Kind& kind) {
    std::map<Place, Decimal> before;
    for (const Move& move : kind.moves) {
        // Read before the form is opened, because saving the document already moves the stock.
        before[{move.item, move.location}] = stockOf({move.item, move.location});
        // insert leaves an existing entry alone, so the first figure stays. The debit and the
        // shipment both move BOLT-M8 at JKT-A1, and the table at the end shows what was there
        // before the debit.
        touched_.insert({{move.item, move.location}, before[{move.item, move.location}]});
    }
    open(kind.entry);
    click("?INSERT");
    user_.tabTo("?LOC:TRTYPE");
    keys(kind.typeKey);
    // A letter picks from the drop list whatever type answers to it, so the choice is read back
    // before the rest is filled in.
    if (user_.text("?LOC:TRTYPE") != kind.type) throw Surprise("The type is " + user_.text("?LOC:TRTYPE"));
    kind.header(*this);
    shot(kind.name + "-header");
    click("?OK");
    // OK must lead back to the browse, whose title is the menu entry. A form still open means that
    // the document was not saved.
    expectWindow(kind.entry);
    const std::string number = lastNumber(kind.site);
    const std::string moved = describe(kind.moves);
    expectStock(kind, before, "once it is entered");
    say("  " + kind.login + " entered " + number + ": " + moved);
    keys("{Esc}");
    // Kept for approve, which compares with the same figures after a new login.
    entered_[number] = before;
    return number;
}

void Tour::highlight(const std::string& number) {
    // A cast to a reference throws when the control is no table, and main reports that like any
    // other failure.
    auto& list = dynamic_cast<QTableWidget&>(user_.widget("?LIST"));
    // Compares the text of every cell, so the number may stand in any column and the browses and
    // the lookup of shipments can share this.
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column < list.columnCount(); ++column)
            if (list.item(row, column) && list.item(row, column)->text().toStdString() == number) {
                // The rectangle is in the viewport's coordinates, so the click has to go to the
                // viewport and not to the table.
                user_.click(*list.viewport(), list.visualItemRect(list.item(row, column)).center());
                expectNoBox();
                // Approve, post and print work on the highlighted row, so a click that did not
                // take would send them to another document.
                if (user_.highlightedRow() != row) throw Surprise("The row of " + number + " cannot be highlighted.");
                return;
            }
    throw Surprise(user_.title() + " does not list " + number);
}

bool Tour::marked(const Kind& kind, const std::string& number, Mark mark) {
    const auto marks = db().rows<int, int, int>(
        sql("select Approved, Posted, Printed from DBA.INTransHdr where SiteID=? and TrNo=?", kind.site, number));
    if (!marks) throw Surprise(marks.error().message);
    // Site and number together must find exactly one header; none or several stop the tour.
    if (marks->size() != 1) throw Surprise("There is no document " + number);
    const auto& [approved, posted, printed] = marks->front();
    return (mark == Mark::Approved ? approved : mark == Mark::Posted ? posted : printed) == 1;
}

void Tour::chooseSite(const Kind& kind) {
    user_.turnTo(program_->menu());
    const auto choices = program_->menu().findChildren<QComboBox*>();
    // The menu's first drop list is taken as the site and the second as the entity, so a new one
    // placed before them would break this.
    if (choices.size() < 2) throw Surprise("The menu offers no site and entity.");
    const auto choose = [&](QComboBox& choice, const char* key, const std::string& wanted) {
        // The space after the code keeps NT from matching an entry that begins with NTT.
        for (int tries = 0; !choice.currentText().startsWith(QString::fromStdString(wanted + " ")); ++tries) {
            // Gives up after as many steps down as the list has entries, so that a site or entity
            // the login is not offered cannot loop for ever.
            if (tries == choice.count()) throw Surprise(login_ + " cannot choose " + wanted);
            keys(std::string("{Alt+") + key + "}{Down}");
        }
    };
    choose(*choices[0], "S", kind.site);
    choose(*choices[1], "E", kind.entity);
}

void Tour::approve(const Kind& kind, const std::string& number) {
    open(kind.entry);
    highlight(number);
    click("?APPROVE");
    // Read from the database before going on, so that a failed approval is not reported as a
    // failed posting.
    if (!marked(kind, number, Mark::Approved)) throw Surprise(number + " is not approved.");
    say("  " + login_ + " approved " + number);
    click("?POST");
    if (!marked(kind, number, Mark::Posted)) throw Surprise(number + " is not posted.");
    say("  " + login_ + " posted " + number);
    // Compared with the stock from before the entry, not before the posting: entering has already
    // moved it, and posting must not move it a second time.
    expectStock(kind, entered_.at(number), "once it is posted");
    shot(kind.name + "-approved");
}

void Tour::print(const Kind& kind, const std::string& number) {
    // Needs the browse open, as approve leaves it.
    highlight(number);
    click("?PRINT");
    // The title must end in the document's number, which tells this preview from one of another
    // row.
    if (!user_.title().ends_with(" " + number))
        throw Surprise("No preview of " + number + " came; " + user_.title() + " did.");
    shot(kind.name + "-preview");
    const QString path = folder_ + "/" + QString::fromStdString(kind.name) + ".pdf";
    // Removes the PDF of an earlier run, which could otherwise pass for this one or bring up a
    // question about replacing it.
    QFile::remove(path);
    // The path may be typed only once the file dialog is the active window; sooner, the keys would
    // go to the preview.
    user_.keys("{Alt+S}").waitUntil([&] { return qobject_cast<QFileDialog*>(&user_.window()) != nullptr; });
    user_.keys(path.toStdString() + "{Enter}");
    expectNoBox();
    // Saving must lead back to the browse, where the Esc at the end closes it.
    expectWindow(kind.entry);
    if (!marked(kind, number, Mark::Printed)) throw Surprise(number + " is not marked as printed.");
    // The last text belongs to the login APPROVER1, which run uses for every approval; a different
    // approver needs a different text here.
    std::vector<std::string> texts{kind.entry, number, "Posted", "Approved by Budi Hartono"};
    // Checks that the items are on the paper, not their quantities. A transfer's items come up
    // twice, which does no harm.
    for (const Move& move : kind.moves) texts.push_back(move.item);
    expectPdf(path, texts);
    say("  " + login_ + " printed " + number + " to " + kind.name + ".pdf");
    keys("{Esc}");
}

void Tour::showStock() {
    say("Stock of what the tour moved, from the database:");
    // The columns fill 67 characters; snprintf cuts a longer line off at 159 and still ends it.
    char line[160];
    std::snprintf(line, sizeof line, "  %-10s %-9s %12s %12s %18s", "Item", "Location", "Before", "Now",
                  "Value now (IDR)");
    say(line);
    for (const auto& [place, before] : touched_) {
        // The strings behind c_str live until the call returns, so they must not be taken into
        // pointers beforehand.
        std::snprintf(line, sizeof line, "  %-10s %-9s %12s %12s %18s", place.item.c_str(), place.location.c_str(),
                      before.toString(2).c_str(), stockOf(place).toString(2).c_str(),
                      valueOf(place).toString(2).c_str());
        say(line);
    }
}

// The order of the documents matters: the receipt takes in the shipment made just before it, and
// the stock checks build on what earlier documents left behind.
void Tour::run() {
    const Kind debit{.name = "debit",
                     .entry = "Debit Adjustment",
                     .login = "CLERK",
                     .site = "JKT",
                     .entity = "NT",
                     .typeKey = "S",
                     .type = "Stock found",
                     .header =
                         [](Tour& tour) {
                             tour.fill("?LOC:COACODE", "1-5100");
                             // Opens a line form over the header. The OK at the end of this
                             // function closes that line form, and the header's own OK is pressed
                             // later by enter.
                             tour.click("?INSERT");
                             tour.fill("?INT2:ITEMID", "BOLT-M8");
                             tour.fill("?INT2:LOCATIONID", "JKT-A1");
                             tour.fill("?INT2:QT", "12");
                             tour.shot("debit-line");
                             tour.click("?OK");
                         },
                     .moves = {{"BOLT-M8", "JKT-A1", 12}}};
    const Kind credit{.name = "credit",
                      .entry = "Credit Adjustment",
                      .login = "CLERK",
                      .site = "JKT",
                      .entity = "NT",
                      .typeKey = "S",
                      .type = "Stock used or lost",
                      .header =
                          [](Tour& tour) {
                              tour.fill("?LOC:COACODE", "1-5100");
                              tour.click("?INSERT");
                              tour.fill("?INT2:ITEMID", "GLOVES");
                              tour.fill("?INT2:LOCATIONID", "JKT-A1");
                              // Typed without a sign: the kind of document makes it an issue,
                              // hence the -3 in its moves.
                              tour.fill("?INT2:QT", "3");
                              tour.shot("credit-line");
                              tour.click("?OK");
                          },
                      .moves = {{"GLOVES", "JKT-A1", -3}}};
    const Kind location{.name = "location",
                        .entry = "Location Transfer",
                        .login = "CLERK",
                        .site = "JKT",
                        .entity = "NT",
                        .typeKey = "L",
                        .type = "Location transfer",
                        .header =
                            [](Tour& tour) {
                                // Both locations stand on the header here, so the line needs no
                                // more than item and quantity.
                                tour.fill("?INT4:LOCATIONID", "JKT-A1");
                                tour.fill("?INT4:LOCATIONID2", "JKT-A2");
                                tour.click("?INSERT");
                                tour.fill("?INT2:ITEMID", "CABLE-2.5");
                                tour.fill("?INT2:QT", "20");
                                tour.shot("location-line");
                                tour.click("?OK");
                            },
                        .moves = {{"CABLE-2.5", "JKT-A1", -20}, {"CABLE-2.5", "JKT-A2", 20}}};
    // Its moves count single pieces, while the order counts bolts in boxes: 4 boxes are 48 bolts,
    // 12 to a box. No line is typed, as the lines come from the order.
    const Kind shipment{.name = "shipment",
                        .entry = "Inter Site Transfer",
                        .login = "CLERK",
                        .site = "JKT",
                        .entity = "NT",
                        .typeKey = "S",
                        .type = "Shipment from Jakarta",
                        .header =
                            [](Tour& tour) {
                                tour.fill("?INT4:ORDERNO", "RO-0001");
                                tour.fill("?INT4:LOCATIONID", "JKT-A1");
                                tour.keys("{Ctrl+Tab}");
                                tour.fill("?INT4:CUSTTAXTO", "C003");
                                tour.user_.tabTo("?INT4:TOP_ID");
                                // Goes past the checked keys, because this choice is meant to
                                // bring up the box that the next line reads and closes.
                                tour.user_.keys("N");
                                tour.expectBox("Changes will be refreshed after window is reopened");
                                tour.shot("shipment-tax");
                                tour.keys("{Alt+X}");
                                tour.fill("?INT4:STRING1", "OWN");
                                tour.shot("shipment-carrier");
                            },
                        // What the order still wants: 4 of its 10 boxes of bolts, half its nuts, 12 of 20 bearings.
                        .moves = {{"BOLT-M8", "JKT-A1", -48},
                                  {"NUT-M8", "JKT-A1", -100},
                                  {"BEARING", "JKT-A1", -12},
                                  {"BOLT-M8", "TRANSIT", 48},
                                  {"NUT-M8", "TRANSIT", 100},
                                  {"BEARING", "TRANSIT", 12}}};
    // Not const, because its header is filled in during the loop; until then it is empty, and
    // calling it would throw. Its moves take out of TRANSIT just what the shipment put there, so
    // the two leave nothing behind in transit.
    Kind receipt{.name = "receipt",
                 .entry = "Inter Site Receipt",
                 .login = "SBYCLERK",
                 .site = "SBY",
                 .entity = "NTT",
                 .typeKey = "R",
                 .type = "Receipt in Surabaya",
                 .moves = {{"BOLT-M8", "TRANSIT", -48},
                           {"NUT-M8", "TRANSIT", -100},
                           {"BEARING", "TRANSIT", -12},
                           {"BOLT-M8", "SBY-A1", 48},
                           {"NUT-M8", "SBY-A1", 100},
                           {"BEARING", "SBY-A1", 12}}};
    // Holds pointers, so that the receipt's turn sees the header function set during the
    // shipment's turn; copies of the kinds would still have the empty one.
    for (const Kind* kind : std::initializer_list<const Kind*>{&debit, &credit, &location, &shipment, &receipt}) {
        say(kind->entry);
        logIn(kind->login);
        const std::string number = enter(*kind);
        // The other site receives the shipment that has just been made.
        if (kind == &shipment)
            receipt.header = [number](Tour& tour) {
                // Opens the list of shipments that can be received. highlight then works on that
                // list as it does on a browse.
                tour.click("?CALLLOOKUP:10");
                tour.shot("receipt-shipments");
                tour.highlight(number);
                tour.click("?SELECT");
                tour.shot("receipt-lines");
            };
        logIn("APPROVER1");
        // The approver handles both sites, so the menu has to be set to the document's own before
        // its browse is opened.
        chooseSite(*kind);
        approve(*kind, number);
        print(*kind, number);
    }
    showStock();
}

}  // namespace stock::tour

int main(int count, char** arguments) {
    using namespace stock::tour;
    if (count != 3) {
        std::fprintf(stderr, "usage: stock-tour DATABASE FOLDER\n");
        return EXIT_FAILURE;
    }
    // Made absolute because the path is later typed into the file dialog, where a relative one
    // could be read from another folder.
    const QString folder = QDir(arguments[2]).absolutePath();
    // Set before the Tour is built, since its Typist takes the screenshots.
    qputenv("STOCK_SCREENSHOTS", folder.toLocal8Bit());
    try {
        Tour tour(arguments[1], folder);
        stock::installRoutines();
        tour.run();
    } catch (const std::exception& failure) {
        // A Surprise arrives here as well. By then the Tour has been destroyed, so the program and
        // the connection are closed before the message is written.
        std::fprintf(stderr, "stock-tour: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
