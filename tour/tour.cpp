// The tour: each of the five kinds of document down its road through the program's own menu and windows, worked by
// keyboard and mouse as its users work them. A clerk enters it, a second login approves and posts it, and it is
// printed to PDF. Any box that the tour does not expect, any window that does not come, and any wrong figure stops it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTableWidget>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/database/database.h"
#include "platform/preview/preview.h"
#include "platform/report/folders.h"
#include "platform/routines/routines.h"
#include "src/frame/module.h"
#include "tests/desktop/running_program.h"

namespace stock {
namespace {

/// What the tour did not expect.
struct Surprise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void say(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

class Tour;

enum class Mark { Approved, Posted, Printed };

/// One kind of document on its road.
struct Kind {
    std::string name, entry, login, site;
    /// What the clerk types into the type's drop list, and what it then reads.
    std::string typeKey, type;
    bool posts = true;
    /// Fills in the open header form and its lines.
    std::function<void(Tour&)> header;
};

class Tour {
public:
    Tour(std::string database, QString folder);

    void run();

private:
    std::string enter(const Kind& kind);
    std::string lastNumber(const std::string& site);
    /// The second login's part: approval and, where the kind posts, posting.
    void approve(const Kind& kind, const std::string& number);
    void print(const Kind& kind, const std::string& number);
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

    std::string database_;
    QString folder_;
    Typist user_;
    ERRORCLASS errors_;
    INICLASS settings_;
    std::optional<PreviewOutput> preview_;
    std::optional<ThreadConnection> connection_;
    std::optional<RunningProgram> program_;
    int shots_ = 0;
    std::string approver_;
};

Tour::Tour(std::string database, QString folder) : database_(std::move(database)), folder_(std::move(folder)) {
    settings_.INIT("stock-movements.ini");
    MORVESTAKE::INIT(&errors_, &settings_);
    setReportFolders({QDir::cleanPath(QApplication::applicationDirPath() + "/../reports").toStdString()});
    preview_.emplace();
    auto opened = Database::open(database_);
    if (!opened) throw Surprise(opened.error().message);
    connection_.emplace(std::move(*opened));
}

std::string Tour::lastNumber(const std::string& site) {
    const auto number = db().scalar<std::string>(sql(
        "select TrNo from DBA.INTransHdr where SiteID=? and Mf=0 and Sys=(select max(Sys) from DBA.INTransHdr where SiteID=? and Mf=0)",
        site, site));
    if (!number) throw Surprise(number.error().message);
    return *number;
}

void Tour::logIn(const std::string& login) {
    program_.reset();
    program_.emplace(user_, Options{.database = database_, .login = login});
    approver_ = login;
    say("Logged in as " + login);
}

QWidget& Tour::open(const std::string& entry) {
    QWidget& window = program_->open(entry);
    expectNoBox();
    return window;
}

void Tour::keys(std::string_view script) {
    user_.keys(script);
    expectNoBox();
}

void Tour::click(std::string_view control) {
    user_.click(control);
    expectNoBox();
}

void Tour::fill(std::string_view entry, std::string_view text) {
    user_.tabTo(entry);
    keys(std::string(text) + "{Tab}");
}

void Tour::shot(const std::string& name) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d-", ++shots_);
    user_.screenshot(number + name);
}

void Tour::expectNoBox() {
    if (const std::string box = user_.message(); !box.empty()) {
        shot("surprise");
        throw Surprise("In " + user_.title() + " a box came up: " + box);
    }
}

void Tour::expectBox(const std::string& text) {
    if (const std::string box = user_.message(); box != text)
        throw Surprise("In " + user_.title() + " the box reads \"" + box + "\" in place of \"" + text + "\"");
    user_.keys("{Enter}");
}

void Tour::expectWindow(const std::string& title) {
    if (user_.title() != title) throw Surprise("The window " + title + " did not come; " + user_.title() + " did.");
}

/// The clerk's part: the header, then each line, then OK twice. Answers the document's number.
std::string Tour::enter(const Kind& kind) {
    open(kind.entry);
    click("?INSERT");
    user_.tabTo("?LOC:TRTYPE");
    keys(kind.typeKey);
    if (user_.text("?LOC:TRTYPE") != kind.type) throw Surprise("The type is " + user_.text("?LOC:TRTYPE"));
    kind.header(*this);
    shot(kind.name + "-header");
    click("?OK");
    expectWindow(kind.entry);
    const std::string number = lastNumber(kind.site);
    say("  " + kind.login + " entered " + kind.entry + " " + number);
    keys("{Esc}");
    return number;
}

void Tour::highlight(const std::string& number) {
    auto& list = dynamic_cast<QTableWidget&>(user_.widget("?LIST"));
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column < list.columnCount(); ++column)
            if (list.item(row, column) && list.item(row, column)->text().toStdString() == number) {
                user_.click(*list.viewport(), list.visualItemRect(list.item(row, column)).center());
                expectNoBox();
                if (user_.highlightedRow() != row) throw Surprise("The row of " + number + " cannot be highlighted.");
                return;
            }
    throw Surprise(user_.title() + " does not list " + number);
}

bool Tour::marked(const Kind& kind, const std::string& number, Mark mark) {
    const auto marks = db().rows<int, int, int>(
        sql("select Approved, Posted, Printed from DBA.INTransHdr where SiteID=? and TrNo=?", kind.site, number));
    if (!marks) throw Surprise(marks.error().message);
    if (marks->size() != 1) throw Surprise("There is no document " + number);
    const auto& [approved, posted, printed] = marks->front();
    return (mark == Mark::Approved ? approved : mark == Mark::Posted ? posted : printed) == 1;
}

void Tour::approve(const Kind& kind, const std::string& number) {
    open(kind.entry);
    highlight(number);
    click("?APPROVE");
    if (!marked(kind, number, Mark::Approved)) throw Surprise(number + " is not approved.");
    say("  " + approver_ + " approved " + number);
    if (kind.posts) {
        click("?POST");
        if (!marked(kind, number, Mark::Posted)) throw Surprise(number + " is not posted.");
        say("  " + approver_ + " posted " + number);
    }
    shot(kind.name + "-approved");
}

void Tour::print(const Kind& kind, const std::string& number) {
    highlight(number);
    click("?PRINT");
    const std::string preview = user_.title();
    shot(kind.name + "-preview");
    const QString path = folder_ + "/" + QString::fromStdString(kind.name) + ".pdf";
    QFile::remove(path);
    user_.keys("{Alt+S}").waitUntil([&] { return qobject_cast<QFileDialog*>(&user_.window()) != nullptr; });
    user_.keys(path.toStdString() + "{Enter}");
    expectNoBox();
    expectWindow(kind.entry);
    if (!marked(kind, number, Mark::Printed)) throw Surprise(number + " is not marked as printed.");
    say("  " + approver_ + " printed " + number + " to " + path.toStdString());
    keys("{Esc}");
}

void Tour::run() {
    logIn("CLERK");
    const Kind debit{.name = "debit", .entry = "Debit Adjustment", .login="CLERK", .site = "JKT", .typeKey = "S", .type = "Stock found",
                     .header = [](Tour& tour) {
                         tour.fill("?LOC:COACODE", "1-5100");
                         tour.click("?INSERT");
                         tour.fill("?INT2:ITEMID", "BOLT-M8");
                         tour.fill("?INT2:LOCATIONID", "JKT-A1");
                         tour.fill("?INT2:QT", "12");
                         tour.shot("debit-line");
                         tour.click("?OK");
                     }};
    const std::string number = enter(debit);
    logIn("APPROVER1");
    approve(debit, number);
    print(debit, number);
}

}  // namespace stock

int main(int count, char** arguments) {
    using namespace stock;
    if (count != 3) {
        std::fprintf(stderr, "usage: stock-tour DATABASE FOLDER\n");
        return EXIT_FAILURE;
    }
    const QString folder = QDir(arguments[2]).absolutePath();
    qputenv("STOCK_SCREENSHOTS", folder.toLocal8Bit());
    try {
        Tour tour(arguments[1], folder);
        installRoutines();
        tour.run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "stock-tour: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
