/*
 * Checks how a Grid keeps the order and widths of a list's columns in a settings file. One test
 * arranges a grid, destroys it and reads the same definition into a new one. The other puts
 * damaged text or something other than a file at the settings path, and within() ends the program
 * if the grid does not cope in time.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "platform/desktop/grid.h"
#include "tests/desktop/typist.h"

namespace stock::desktop {
namespace {

TEST(ListFormat, OutlastsTheWindowOnlyWhenTheListHasAName) {
    const Typist typist;
    const QTemporaryDir folder;
    const QString settingsFile = folder.filePath("module.INI");

    std::string first, second;
    for (const char* formatName : {"Kept", ""}) {
        Element definition = list("?LIST", {column("First", first, "@s10"), column("Second", second, "@s10")});
        definition.traits.formatName = formatName;
        definition.traits.formatFile = settingsFile.toStdString();
        const Control control(definition, nullptr);
        {
            // The block destroys this grid before the next one reads, so what it has to keep must
            // be in the file by then.
            Grid arranged(nullptr);
            arranged.read(control, true);
            // Both calls count columns as defined, not as shown: Second moves to the front, and
            // the width of 333 is still its own.
            arranged.horizontalHeader()->moveSection(1, 0);
            arranged.setColumnWidth(1, 333);
        }
        Grid reopened(nullptr);
        reopened.read(control, true);
        // With the name "Kept" the changes must be found again; with the empty name both
        // comparisons must be false.
        EXPECT_EQ(reopened.horizontalHeader()->visualIndex(1) == 0, *formatName != 0);
        EXPECT_EQ(reopened.columnWidth(1) == 333, *formatName != 0);
    }
    EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).allKeys(), QStringList{"ListFormats/Kept"});
}

/// Ends the program when the work keeps the user waiting.
void within(std::chrono::seconds patience, const std::string& what, const std::function<void()>& work) {
    // The work stays on the calling thread, where widgets belong, and the watcher gets the extra
    // one. It cannot interrupt work that hangs, so it aborts the program.
    std::promise<void> done;
    std::thread watch([finished = done.get_future(), patience, what] {
        if (finished.wait_for(patience) == std::future_status::ready) return;
        std::fprintf(stderr, "%s hangs.\n", what.c_str());
        std::abort();
    });
    work();
    // Must precede the join, or the watcher would wait out its patience and abort although the
    // work is done.
    done.set_value();
    watch.join();
}

TEST(ListFormat, AHostileSettingsFileNeitherHangsNorStretchesAColumnOffTheScreen) {
    namespace fs = std::filesystem;
    using namespace std::string_literals;
    const Typist typist;
    const QTemporaryDir folder;
    const std::string file = folder.filePath("module.INI").toStdString();
    // The text is copied into the returned function, which runs long after write() has returned.
    const auto write = [&](const std::string& text) { return [&, text] { std::ofstream(file) << text; }; };
    // The first text needs its s suffix: it begins with a zero byte, at which a plain literal
    // would end and leave nothing to write.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"binary junk", write("\0\xff\xfe\x01\n[ListFormats]\nKept=\"1:50, 0:\0\xff\"\n\x1b[2J\n"s)},
        {"widths beyond any screen", write("[ListFormats]\nKept=1:2147483647, 0:99999999\n")},
        {"numbers that are none", write("[ListFormats]\nKept=-1:-5, 7:x:y\n")},
        {"a column twice", write("[ListFormats]\nKept=1:50, 1:60\n")},
        {"a key twice", write("[ListFormats]\nKept=1:50, 0:60\nKept=0:70, 1:80\n")},
        {"a huge value", write("[ListFormats]\nKept=" + std::string(1 << 20, '9') + "\n")},
        {"a section cut short", write("[ListFormats\nKept=1:50, 0:60")},
        {"a folder", [&] { fs::create_directory(file); }},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
        {"an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
    };
    std::string first, second;
    Element definition = list("?LIST", {column("First", first, "@s10"), column("Second", second, "@s10")});
    definition.traits.formatName = "Kept";
    definition.traits.formatFile = file;
    const Control control(definition, nullptr);
    for (const auto& [what, make] : cases) {
        make();
        within(std::chrono::seconds(20), what, [&, what = what] {
            Grid grid(nullptr);
            grid.read(control, true);
            for (int column = 0; column < 2; ++column) {
                EXPECT_GT(grid.columnWidth(column), 0) << what;
                EXPECT_LE(grid.columnWidth(column), 1366) << what;
            }
            // A change after the bad read, so that keeping the format is tried on the same path,
            // and the grid is also destroyed within the time allowed.
            grid.setColumnWidth(0, 77);
        });
        // Clears the path for the next case, be it a file, a folder or a pipe; of the link it
        // removes the link and not its target.
        fs::remove_all(file);
    }
}

}  // namespace
}  // namespace stock::desktop
