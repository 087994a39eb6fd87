/*
 * Lays out a banner, the menu and three pick lists, and starts the procedure of each entry chosen.
 * Choosing an entry copies the working context with the site, entity and period picked at that
 * moment, and hands it to a new thread, where work() opens a connection, adopts the context and
 * runs the procedure. Closing passes through closeEvent(), which puts a question on a further
 * thread while entries are still running, and closes again once the answer is yes.
 */
#include "app/main_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/menu_list.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/look.h"
#include "platform/host/request.h"
#include "platform/runtime/language.h"
#include "platform/runtime/picture.h"

namespace stock {
namespace {

using namespace desktop;

constexpr int margin = 18;
constexpr int logoSize = 44;
constexpr QColor bannerColour{0x16, 0x2c, 0x4a};

QLabel* plainLabel(const QString& text, const QColor& ink, qreal scale = 1, bool bold = false) {
    auto* label = new QLabel;
    // Plain text is set before the content, so that a company or user name with angle brackets in
    // it is shown as written and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, ink);
    label->setPalette(colours);
    return label;
}

QWidget* filled(const QColor& background, QLayout* content) {
    auto* panel = new QWidget;
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, background);
    panel->setPalette(colours);
    // Without this a child widget leaves its background to its parent, and the colour in the
    // palette would not be seen.
    panel->setAutoFillBackground(true);
    panel->setLayout(content);
    return panel;
}

QComboBox* addChoice(QBoxLayout& panel, const char* caption) {
    auto* choice = new QComboBox;
    choice->setFixedHeight(lineHeight() + 2);
    QLabel* label = plainLabel(captionOf(caption), colour::quietInk);
    // With a buddy, the letter after the ampersand in the caption becomes a shortcut that moves
    // the focus to the list.
    label->setBuddy(choice);
    panel.addWidget(label);
    panel.addWidget(choice);
    panel.addSpacing(margin / 2);
    return choice;
}

/// The login's own value stays on offer even where it lies outside the login's range.
void preset(QComboBox& choice, const QVariant& value) {
    // findData() gives -1 for a value that has no row. For a login with sites A to C whose own
    // site is K, a row "K" is added at the end, without a name, and then chosen.
    if (choice.findData(value) < 0) choice.addItem(value.toString(), value);
    choice.setCurrentIndex(choice.findData(value));
}

QString describe(const ZKPERIOD& period) {
    const std::string state = period.isClosed() ? "  (" + translated("closed") + ")" : "";
    return toQt(shownDate(period.StartDate) + " – " + shownDate(period.EndDate) + state);
}

void work(const std::string& location, const WorkingContext& context, const std::function<void()>& procedure) {
    // A database that does not open is reported here, and the procedure is not started.
    Result<std::unique_ptr<Database>> database = Database::open(location);
    if (!database) return show(fileError(database.error()));
    // Stays in scope until the procedure has returned, since the procedure's database calls go
    // through this thread's connection.
    const ThreadConnection connection(std::move(*database));
    GLO.adopt(context);
    try {
        call(Request::None, procedure);
    } catch (const std::exception& fault) {
        // The other windows, and what is typed into them, outlive this one's fault.
        show({fault.what(), "Error", MessageIcon::Stop});
    }
}

}  // namespace

MainWindow::MainWindow(Workplace workplace, std::vector<MenuEntry> menu)
    : workplace_(std::move(workplace)), menu_(std::move(menu)) {
    setWindowTitle(toQt(translated("Stock Movements") + " – " + workplace_.companyName));
    // The list answers with an index into `menu_` that leaves headings out, so `menu_` must keep
    // its order and length for as long as the list exists.
    list_ = new MenuList(menu_, [this](std::size_t entry) { open(menu_[entry]); });
    // The list has no horizontal scroll bar, so it may not become narrower than its widest entry.
    list_->setMinimumWidth(list_->sizeHint().width());
    auto* entries = new QVBoxLayout;
    entries->setContentsMargins(margin, margin / 3, margin, margin);
    entries->addWidget(list_);

    auto* body = new QHBoxLayout;
    body->addWidget(filled(colour::paper, entries), 1);
    body->addLayout(makeContextPanel());

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins({});
    whole->setSpacing(0);
    whole->addWidget(makeBanner());
    whole->addLayout(body, 1);
    resize(whole->sizeHint());
    // Gives the menu the keyboard at once, so that Enter and the number keys work without a click.
    list_->setFocus();
}

QWidget* MainWindow::makeBanner() const {
    // The upper line is aligned to the bottom of its cell and the lower one to the top, so the two
    // stay close together when the banner is higher than they need.
    const auto twoLines = [](QLabel* above, QLabel* below, Qt::Alignment side) {
        auto* lines = new QVBoxLayout;
        lines->setSpacing(2);
        lines->addWidget(above, 0, side | Qt::AlignBottom);
        lines->addWidget(below, 0, side | Qt::AlignTop);
        return lines;
    };
    auto* logo = new QLabel;
    logo->setPixmap(programIcon().pixmap(logoSize));
    auto* banner = new QHBoxLayout;
    banner->setContentsMargins(margin, margin, margin, margin);
    banner->setSpacing(2 * margin / 3);
    banner->addWidget(logo);
    banner->addLayout(twoLines(plainLabel(toQt(workplace_.companyName), colour::paper, 1.5, true),
                               plainLabel(toQt(translated("Stock Movements")), colour::chosenRow), Qt::AlignLeft));
    banner->addStretch();
    banner->addLayout(twoLines(plainLabel(toQt(workplace_.userName), colour::paper, 1, true),
                               plainLabel(toQt(workplace_.context.CURRENTLOGIN), colour::chosenRow), Qt::AlignRight));
    return filled(bannerColour, banner);
}

QLayout* MainWindow::makeContextPanel() {
    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(margin, margin, margin, margin);
    panel->setSpacing(margin / 4);

    site_ = addChoice(*panel, "&Site");
    for (const ZKSITE& site : workplace_.sites)
        site_->addItem(toQt(site.SiteID + " – " + site.SiteName), toQt(site.SiteID));
    // Comes after the rows are filled in, because preset() adds a row for any value it does not
    // find. The same order holds for the two lists below.
    preset(*site_, toQt(workplace_.context.CURRENTSITEID));

    entity_ = addChoice(*panel, "&Entity");
    for (const ZKENTITY& entity : workplace_.entities)
        entity_->addItem(toQt(entity.EntityID + " – " + entity.EntityName), toQt(entity.EntityID));
    preset(*entity_, toQt(workplace_.context.CURRENTENTITYID));

    period_ = addChoice(*panel, "&Period");
    // The row's data is the period's number, which chosenContext() reads back with toInt(); sites
    // and entities carry their ids as text.
    for (const ZKPERIOD& period : workplace_.periods) period_->addItem(describe(period), period.PeriodID);
    preset(*period_, workplace_.context.CURRENTPERIOD);

    QLabel* note = plainLabel(toQt(translated("A window keeps the site, entity and period that it was opened with.")),
                              colour::quietInk);
    note->setWordWrap(true);
    panel->addWidget(note);
    panel->addStretch();

    auto* exit = new QPushButton(captionOf("E&xit"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    panel->addWidget(exit, 0, Qt::AlignRight);
    return panel;
}

WorkingContext MainWindow::chosenContext() const {
    // Starts from the login's own context, so whatever the three lists do not cover is passed on
    // unchanged.
    WorkingContext context = workplace_.context;
    context.CURRENTSITEID = site_->currentData().toString().toStdString();
    context.CURRENTENTITYID = entity_->currentData().toString().toStdString();
    context.CURRENTPERIOD = period_->currentData().toInt();
    return context;
}

void MainWindow::open(const MenuEntry& entry) {
    // Threads that have ended are cleared away here, when the next entry is opened; until then
    // they stay in the list and count as finished.
    threads_.remove_if(std::mem_fn(&WindowThread::finished));
    // bind_front() stores copies of the location, the context and the procedure, so a later choice
    // in the lists does not reach a window that is already open.
    threads_.emplace_back(std::bind_front(work, workplace_.database, chosenContext(), entry.procedure), this);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return QWidget::keyPressEvent(event);
    // Enter presses a button that has the focus, such as Exit. In other places Enter, and Escape
    // everywhere, brings the focus back to the menu.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && key != Qt::Key_Escape)
        return button->click();
    list_->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool asking = exitQuestion_ && !exitQuestion_->finished();
    // With no entry running and no question open the window closes at once; an empty list of
    // threads counts as all finished. With two entries running, the first attempt falls through to
    // the question, and a further attempt while it is open is merely ignored.
    if (exitConfirmed_ || (!asking && std::ranges::all_of(threads_, &WindowThread::finished))) return closed();
    event->ignore();
    if (asking) return;
    const auto ask = [this] {
        // Written on the question's thread and read on the window's, hence the atomic. After a no
        // it is false, and the next attempt to close asks again.
        exitConfirmed_ = confirm("Windows are still open, and what is not saved in them will be lost.|Exit anyway?",
                                 "Stock Movements");
    };
    // emplace() first destroys the earlier question, which has finished by now. After a yes,
    // close() comes back to closeEvent(), where `exitConfirmed_` lets it pass.
    exitQuestion_.emplace(ask, this, [this] {
        if (exitConfirmed_) close();
    });
}

}  // namespace stock
