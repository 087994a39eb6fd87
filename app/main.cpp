/*
 * Turns the command line into one of four outcomes: the usage text, an error on stderr with a
 * failing exit code, a newly made database, or the desktop. For the desktop, run() starts reading
 * the company on a second thread, and runDesktop() sets up Qt meanwhile and then waits for the
 * result. The shared future carries that result, so both the desktop and the message handler that
 * stands in while the display is opened can ask for it.
 */
#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <vector>

#include "app/first_shown.h"
#include "app/main_window.h"
#include "platform/desktop/look.h"
#include "platform/preview/preview.h"
#include "platform/report/folders.h"
#include "platform/routines/routines.h"
#include "src/frame/module.h"

namespace stock {
namespace {

int fail(std::string message) {
    // Line breaks and tabs become spaces, so an error of several lines still takes one line on
    // stderr.
    std::ranges::replace_if(
        message, [](char each) { return each == '\n' || each == '\r' || each == '\t'; }, ' ');
    std::fprintf(stderr, "stock-movements: %s\n", message.c_str());
    return EXIT_FAILURE;
}

/// The company, read while the desktop is set up: a server's connection and the menu's fonts each take some
/// milliseconds.
std::shared_future<Result<Workplace>> enteredWorkplace;

/// Without a display Qt would explain its plug-ins at length and abort. What is wrong with the company is told first,
/// as it would be without the desktop.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    // get() waits for the reading to end, so an error in the company is reported even when the
    // display fails first.
    if (enteredWorkplace.valid())
        if (const Result<Workplace>& workplace = enteredWorkplace.get(); !workplace)
            std::_Exit(fail(workplace.error().message));
    std::_Exit(fail("No display can be opened; run the program on a desktop."));
}

std::vector<std::string> reportFolders(const Options& options) {
    // A program in /opt/x/bin finds its reports in /opt/x/reports.
    const std::string shipped = QDir::cleanPath(QApplication::applicationDirPath() + "/../reports").toStdString();
    return options.reports.empty() ? std::vector{shipped} : std::vector{options.reports, shipped};
}

int runDesktop(const Options& options, char* programName) {
    // QApplication keeps a reference to this count, so it has to live as long as `application`. Qt
    // is given the program's name alone and never sees the other arguments.
    int count = 1;
    const QtMessageHandler usualHandler = qInstallMessageHandler(reportMissingDisplay);
    const QApplication application(count, &programName);
    qInstallMessageHandler(usualHandler);
    // The event loop ends through `window.closed` below, not when Qt finds the last window gone.
    QApplication::setQuitOnLastWindowClosed(false);
    desktop::installLook();
    const Result<Workplace>& entered = enteredWorkplace.get();
    if (!entered) return fail(entered.error().message);
    const Workplace& workplace = *entered;

    ERRORCLASS errors;
    INICLASS settings;
    settings.INIT("stock-movements.ini");
    MORVESTAKE::INIT(&errors, &settings);
    setHostLanguage(options.language);
    if (options.language == Language::Indonesian) MRVSKTRANSLATOR();
    setReportFolders(reportFolders(options));
    {
        // The inner block destroys the window, and with it the threads of its entries, before
        // KILL() runs.
        const PreviewOutput preview;
        MainWindow window(workplace, programMenu());
        window.closed = [] { QApplication::exit(); };
        // How soon the program is ready is timed by this line.
        if (qEnvironmentVariableIsSet("STOCK_SAY_WHEN_SHOWN"))
            whenFirstShown(window, [] {
                std::puts("shown");
                std::fflush(stdout);
            });
        window.show();
        QApplication::exec();
    }
    MORVESTAKE::KILL();
    return EXIT_SUCCESS;
}

int run(char* programName, const std::vector<std::string_view>& arguments) {
    const Result<Options> options = parseOptions(arguments);
    if (!options) return fail(options.error().message);
    if (options->help) {
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return EXIT_SUCCESS;
    }
    // Checked before a database is made or opened, so a mistyped folder stops the program early.
    if (!options->reports.empty() && !QDir(QString::fromStdString(options->reports)).exists())
        return fail("There is no folder " + options->reports + " with report files.");
    installRoutines();
    if (!options->create.empty()) {
        if (const Status created = createDatabase(*options); !created) return fail(created.error().message);
        std::puts("The database has been created.");
        return EXIT_SUCCESS;
    }
    // The task refers to `options`, which stays alive long enough because runDesktop() waits for
    // the result before it returns.
    enteredWorkplace = std::async(std::launch::async, [&options] { return enterWorkplace(*options); }).share();
    return runDesktop(*options, programName);
}

}  // namespace
}  // namespace stock

int main(int count, char** arguments) { return stock::run(arguments[0], {arguments + 1, arguments + count}); }
