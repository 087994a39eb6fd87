/*
 * Plays the user for the desktop tests: it sends keys and clicks to whichever window has the
 * keyboard and reads back what the windows show. A key script is sent one key at a time with
 * events run in between, after which settle waits until the window threads rest, so what is read
 * next is up to date. Most failures are thrown as exceptions that say what was missing. Qt is
 * started once per process, on an unseen screen of a fixed size.
 */
#include "tests/desktop/typist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <stdexcept>

#include "platform/desktop/look.h"
#include "platform/desktop/window_thread.h"

namespace stock {
namespace {

using desktop::toQt;

/// Only so that a program which hangs fails its test.
constexpr std::chrono::minutes patience{1};
// Bounds the search in tabTo, which would otherwise go round a window for ever when the control
// takes no focus.
constexpr int mostTabStops = 100;

// The environment has to be set before the application is made, since the platform is chosen
// there. A second Typist finds qApp set and changes nothing.
void startQt() {
    if (qApp) return;
    QTemporaryFile screens;
    if (!screens.open()) throw std::runtime_error("No temporary file can be made.");
    screens.write(R"({"screens": [{"name": "laptop", "width": 1366, "height": 768, "logicalDpi": 96}]})");
    // Qt opens the file by its name, so the text must have left the buffer. The file deletes
    // itself when this function returns, after the application has been made.
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    // The unseen screen complains of every request that only a window manager could honour.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // QApplication keeps references to the count and the arguments for as long as it lives, so
    // they must outlive this call.
    static int count = 1;
    static char name[] = "desktop_test";
    static char* arguments[] = {name, nullptr};
    new QApplication(count, arguments);
    // Tests close their last window and open others; the application must not quit in between.
    QApplication::setQuitOnLastWindowClosed(false);
    desktop::installLook();
}

QWindow* keyboardWindow() {
    if (!QGuiApplication::focusWindow()) throw std::runtime_error("No window has the keyboard.");
    return QGuiApplication::focusWindow();
}

/// Frames lie under other controls by design; they are the widgets that Qt has no class for.
bool isControl(const QWidget& widget) {
    return widget.isVisible() && !widget.isWindow() && widget.metaObject() != &QWidget::staticMetaObject;
}

bool cutsCaption(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const auto* label = qobject_cast<const QLabel*>(&widget);
    // Only buttons and labels tied to another control have a caption here. Anything else gets an
    // empty one, whose width of 0 always fits.
    const QString caption = button ? button->text() : label && label->buddy() ? label->text() : QString();
    return widget.fontMetrics().size(Qt::TextShowMnemonic, caption).width() > widget.width();
}

}  // namespace

Typist::Typist() { startQt(); }

void Typist::press(const QString& key) {
    const QKeySequence sequence(key, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw std::runtime_error("There is no key " + key.toStdString());
    // Space is the one named key sent with text, because an entry field inserts the text of a key
    // event and not its code.
    QTest::sendKeyEvent(QTest::Click, keyboardWindow(), sequence[0].key(), QString(key == "Space" ? " " : ""),
                        sequence[0].keyboardModifiers());
}

void Typist::type(QChar character) {
    // Qt's codes for letters are those of the capitals: a is sent with the code of A but with the
    // text a. Capitals are sent without Shift.
    QTest::sendKeyEvent(QTest::Click, keyboardWindow(), static_cast<Qt::Key>(character.toUpper().unicode()),
                        QString(character), Qt::NoModifier);
}

Typist& Typist::keysAhead(std::string_view script) {
    const QString text = toQt(script);
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Events run before each key, so a key reaches the window that the one before it opened.
        // Nothing runs after the last key, which lets a caller wait for something other than rest.
        runEvents();
        // A brace that is never closed is typed as an ordinary character.
        const qsizetype end = text[at] == '{' ? text.indexOf('}', at) : -1;
        if (end < 0) {
            type(text[at]);
        } else {
            press(text.sliced(at + 1, end - at - 1));
            // Skips to the closing brace. In {Tab}007 the brace is at 0 and its end at 4, so Tab
            // is pressed and the loop goes on with the first 0.
            at = end;
        }
    }
    return *this;
}

Typist& Typist::keys(std::string_view script) { return keysAhead(script).settle(); }

Typist& Typist::tabTo(std::string_view control) {
    for (int stop = 0; focus() != control; ++stop) {
        if (stop == mostTabStops) throw std::runtime_error("Tab does not reach " + std::string(control));
        keys("{Tab}");
    }
    return *this;
}

Typist& Typist::click(std::string_view control) { return click(widget(control), widget(control).rect().center()); }

Typist& Typist::click(QWidget& widget, QPoint at) {
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
    return settle();
}

Typist& Typist::doubleClick(QWidget& widget, QPoint at) {
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
    return settle();
}

// Runs events but does not wait for the window's thread; callers that need it at rest add
// settle().
Typist& Typist::turnTo(QWidget& window) {
    window.show();
    window.activateWindow();
    runEvents();
    return *this;
}

/// It also stands in for the window manager, which gives the keyboard back when a window goes.
void Typist::runEvents() {
    QCoreApplication::processEvents();
    QWidget* active = QApplication::activeWindow();
    // Keeps the visible windows in the order of their last use. The active one is taken out and
    // added again at the end: after A, B and A again the list is B, A. When no window is active,
    // the last in the list gets the keyboard.
    visited_.removeIf([&](const QPointer<QWidget>& each) { return !each || !each->isVisible() || each == active; });
    if (active && active->isVisible())
        visited_ << active;
    else if (!visited_.isEmpty())
        visited_.last()->activateWindow();
    QCoreApplication::processEvents();
    // processEvents does not carry out deleteLater outside an event loop, so closed windows would
    // pile up without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Typist& Typist::waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(patience);
    // The condition is tested after a round of events and before the deadline, so one that already
    // holds never fails for lateness.
    for (runEvents(); !condition(); runEvents()) {
        if (deadline.hasExpired()) throw std::runtime_error("The program did not get where it was expected.");
        QThread::usleep(200);
    }
    return *this;
}

Typist& Typist::settle() {
    // Showing, sizing and activating a window each take a round of events, and each can wake its thread.
    constexpr int roundsOfRest = 3;
    int rounds = 0;
    // Counts rounds of rest in a row, and one busy round starts the count again: idle, busy, idle,
    // idle, idle returns at the fifth.
    return waitUntil([&] { return (rounds = WindowThread::allIdle() ? rounds + 1 : 0) == roundsOfRest; });
}

QWidget& Typist::window() const {
    if (!QApplication::activeWindow()) throw std::runtime_error("No window has the keyboard.");
    return *QApplication::activeWindow();
}

std::string Typist::title() const { return window().windowTitle().toStdString(); }

// Line breaks become bars so that a message can be compared as one line. Without a message the
// answer is empty, which lets widget() add it to its own error freely.
std::string Typist::message() const {
    return sees("message") ? toQt(text("message")).replace('\n', '|').toStdString() : "";
}

std::string Typist::focus() const {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
}

bool Typist::sees(std::string_view control) const {
    // Looks at direct children only, so the inner parts of a compound control are not found by
    // name.
    const QWidget* found = window().findChild<QWidget*>(toQt(control), Qt::FindDirectChildrenOnly);
    return found && found->isVisible();
}

QWidget& Typist::widget(std::string_view control) const {
    if (!sees(control)) throw std::runtime_error(title() + " does not show " + std::string(control) + ". " + message());
    return *window().findChild<QWidget*>(toQt(control), Qt::FindDirectChildrenOnly);
}

std::string Typist::text(std::string_view control) const {
    // Kinds of control keep their text under different properties; asking for one that a control
    // lacks gives an invalid value, and the next is tried.
    for (const char* property : {"text", "currentText", "plainText"})
        if (const QVariant value = widget(control).property(property); value.isValid())
            return value.toString().toStdString();
    throw std::runtime_error(std::string(control) + " has no text.");
}

std::vector<std::string> Typist::column(int index, std::string_view list) const {
    // Casting to a reference throws std::bad_cast when the named control is not a table.
    const auto& table = dynamic_cast<const QTableWidget&>(widget(list));
    std::vector<std::string> cells;
    for (int row = 0; row < table.rowCount(); ++row) cells.push_back(table.item(row, index)->text().toStdString());
    return cells;
}

// Answers -1 when nothing is selected, otherwise the top row of the first selected range.
int Typist::highlightedRow(std::string_view list) const {
    const auto ranges = dynamic_cast<const QTableWidget&>(widget(list)).selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

std::vector<std::string> Typist::layoutFaults() const {
    std::vector<std::string> faults;
    const QSize screen = window().screen()->size();
    // boundedTo takes the smaller width and the smaller height, so the size stays equal only if
    // the window fits both ways.
    if (window().frameSize().boundedTo(screen) != window().frameSize()) faults.push_back("larger than the screen");
    QList<const QWidget*> earlier;
    for (const QWidget* control : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!isControl(*control)) continue;
        const std::string name = control->objectName().toStdString();
        if (!window().rect().contains(control->geometry())) faults.push_back(name + " leaves the window");
        if (cutsCaption(*control)) faults.push_back(name + " cuts its caption");
        // Compares each control with those before it, so an overlapping pair is reported once.
        // Edges that merely touch do not count.
        for (const QWidget* other : earlier)
            if (other->geometry().intersects(control->geometry()))
                faults.push_back(name + " overlaps " + other->objectName().toStdString());
        earlier << control;
    }
    return faults;
}

Typist& Typist::screenshot(std::string_view name) {
    const QString folder = qEnvironmentVariable("STOCK_SCREENSHOTS");
    // Does nothing unless the environment names a folder, so the calls can stay in the tests for
    // ordinary runs.
    if (!folder.isEmpty() && !window().grab().save(folder + "/" + toQt(name) + ".png"))
        throw std::runtime_error("A screenshot cannot be saved in " + folder.toStdString());
    return *this;
}

}  // namespace stock
