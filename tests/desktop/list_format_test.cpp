#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>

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
            Grid arranged(nullptr);
            arranged.read(control, true);
            arranged.horizontalHeader()->moveSection(1, 0);
            arranged.setColumnWidth(1, 333);
        }
        Grid reopened(nullptr);
        reopened.read(control, true);
        EXPECT_EQ(reopened.horizontalHeader()->visualIndex(1) == 0, *formatName != 0);
        EXPECT_EQ(reopened.columnWidth(1) == 333, *formatName != 0);
    }
    EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).allKeys(), QStringList{"ListFormats/Kept"});
}

}  // namespace
}  // namespace stock::desktop
