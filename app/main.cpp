#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "platform/desktop/look.h"
#include "platform/routines/routines.h"
#include "src/frame/module.h"

namespace stock {
namespace {

int fail(std::string message) {
    std::ranges::replace_if(
        message, [](char each) { return each == '\n' || each == '\r' || each == '\t'; }, ' ');
    std::fprintf(stderr, "stock-movements: %s\n", message.c_str());
    return EXIT_FAILURE;
}

/// Without a display Qt would explain its plug-ins at length and abort.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) std::_Exit(fail("No display can be opened; run the program on a desktop."));
}

int runDesktop(const Workplace& workplace, Language language, char* programName) {
    int count = 1;
    const QtMessageHandler usualHandler = qInstallMessageHandler(reportMissingDisplay);
    const QApplication application(count, &programName);
    qInstallMessageHandler(usualHandler);
    QApplication::setQuitOnLastWindowClosed(false);
    desktop::installLook();

    ERRORCLASS errors;
    INICLASS settings;
    settings.INIT("stock-movements.ini");
    MORVESTAKE::INIT(&errors, &settings);
    setHostLanguage(language);
    if (language == Language::Indonesian) MRVSKTRANSLATOR();
    {
        MainWindow window(workplace, programMenu());
        window.closed = [] { QApplication::exit(); };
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
    installRoutines();
    if (!options->create.empty()) {
        if (const Status created = createDatabase(*options); !created) return fail(created.error().message);
        std::puts("The database has been created.");
        return EXIT_SUCCESS;
    }
    const Result<Workplace> workplace = enterWorkplace(*options);
    if (!workplace) return fail(workplace.error().message);
    return runDesktop(*workplace, options->language, programName);
}

}  // namespace
}  // namespace stock

int main(int count, char** arguments) { return stock::run(arguments[0], {arguments + 1, arguments + count}); }
