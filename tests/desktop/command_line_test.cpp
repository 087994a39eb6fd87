#include <gmock/gmock.h>

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "platform/database/database.h"
#include "tests/support/company.h"

namespace stock {
namespace {

using testing::HasSubstr;

/// Runs the built program without a display, in a folder that is also its home.
class CommandLine : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    Outcome run(const QString& arguments) {
        QProcess program;
        QProcessEnvironment environment;
        environment.insert("HOME", home.path());
        environment.insert("LANG", "C.UTF-8");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(STOCK_PROGRAM, QProcess::splitCommand(arguments));
        EXPECT_TRUE(program.waitForFinished(-1));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(), program.readAllStandardOutput().toStdString(),
                program.readAllStandardError().toStdString()};
    }

    void write(const QString& name, const QByteArray& content) {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::map<std::string, std::size_t> fingerprints() const {
        std::map<std::string, std::size_t> found;
        for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) found[file.fileName().toStdString()] = qHash(file.readAll());
        }
        return found;
    }

    QTemporaryDir home;
};

TEST_F(CommandLine, BadInputGetsOneLineAndChangesNothing) {
    write("notes.txt", "These are not the company's books.");
    write("broken.sql", "insert into DBA.ZKSite (SiteID) values ('A');\ninsert into DBA.Nowhere values (1);");
    write("small.sql", "insert into DBA.ZKSite (SiteID) values ('A');");
    ASSERT_EQ(run("--database small.db --create small.sql").status, 0);
    ASSERT_TRUE(QFile::copy(home.filePath("small.db"), home.filePath("newer.db")));
    {
        const auto newer = Database::open(home.filePath("newer.db").toStdString());
        ASSERT_TRUE(succeeded(newer));
        ASSERT_TRUE(succeeded((*newer)->execute(sql("update DBA.SchemaVersion set Version=Version+1"))));
    }
    const auto before = fingerprints();

    const std::pair<const char*, const char*> cases[] = {
        {"--colour", "Unknown option --colour"},
        {"--login", "--login needs a value"},
        {"--language fr", "en or id"},
        {"postgresql://me:secret@host/books", "needs an option"},
        {"--database missing.db", "missing.db"},
        {"--database notes.txt", "notes.txt"},
        {"--database postgresql://me@127.0.0.1:1/books", "127.0.0.1"},
        {"--database postgresql://me:secret@127.0.0.1:1/books", "not in the address"},
        {"--database postgresql://me@127.0.0.1:1/books?password=secret", "not in the address"},
        {"--database=small.db --login NOBODY", "Unknown login: NOBODY"},
        {"--login NOBODY", "Unknown login: NOBODY"},
        {"--database small.db --create small.sql", "exists"},
        {"--database new.db --create missing.sql", "missing.sql cannot be read"},
        {"--database new.db --create broken.sql", "broken.sql: Line 2: "},
        {"--database newer.db", "a newer schema"},
    };
    for (const auto& [arguments, complaint] : cases) {
        SCOPED_TRACE(arguments);
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
        EXPECT_THAT(outcome.errors, Not(HasSubstr("secret")));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        EXPECT_EQ(fingerprints(), before);
    }
}

TEST_F(CommandLine, HelpCreatesNothingAndFirstUseCreatesTheSampleCompany) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--create DATA.sql"));
    EXPECT_THAT(fingerprints(), testing::IsEmpty());

    EXPECT_THAT(run("--login clerk").errors, HasSubstr("No display"));
    EXPECT_TRUE(QFile::exists(home.filePath(".local/share/stock-movements/company.db")));
}

}  // namespace
}  // namespace stock
