/*
 * Prints reports from files in a company's own folder and from those that come with the program,
 * and checks what reaches the preview, which box appears and whether the document is marked as
 * printed. The fixture stores one document, sets both folders and records what would have been
 * shown. Its print() loads a file, sets parameters and previews it inside a clerk's window. Many
 * cases use damaged or hostile files, names and values, which have to end in a message and leave
 * the data unchanged.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "platform/report/folders.h"
#include "platform/report/report.h"
#include "platform/runtime/language.h"
#include "tests/support/books.h"
#include "tests/support/clerk.h"
#include "tests/support/language.h"
#include "tests/support/reports.h"

namespace stock {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A count of zero or less gives an empty text.
std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class ReportFiles : public WindowTest {
protected:
    ReportFiles() {
        std::filesystem::create_directories(folder);
        // The order matters: the company's folder is searched before the shipped one.
        setReportFolders({folder, shippedReports()});
    }
    ~ReportFiles() override { std::filesystem::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // report is loaded.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder + "/" + name) << text; }

    /// Answers the box that comes up, if one does.
    std::string print(
        const std::string& file, int permission = 2, const std::string& module = "IN",
        const std::function<void()>& setParameters = [] {}) {
        // When the file cannot be loaded, the procedure ends there and the box from loading is the
        // message returned. Parameters are set between loading and printing. If no box comes up
        // the result is empty.
        clerk.open([=, this] {
            if (!CRYSTALREPORT.load(file)) return;
            setParameters();
            CRYSTALREPORT.ZK_CRPREVIEWPRINT(0, "Title", module, document.SiteID, document.Sys, permission);
        });
        return clerk.message();
    }

    // The highest value over the whole table is enough, because the fixture stores a single
    // document.
    bool printed() { return company.value<int>("select max(Printed) from DBA.INTransHdr") == 1; }

    RecordedReports reports{company};
    const INTRANSHDR document = putDocument({.manual = true, .lines = {{"BOLT", "MAIN-A", 2, 5}}});
    // The process number keeps test programs that run at the same time from deleting each other's
    // files.
    const std::string folder = testing::TempDir() + "reports-" + std::to_string(getpid());
};
ON_BOTH_ENGINES(ReportFiles);

TEST_P(ReportFiles, OnlyADocumentThatWasReallyPrintedIsMarked) {
    // With permission 0 the report is still shown, but the preview does not offer printing.
    EXPECT_EQ(print("document.report", 0), "");
    EXPECT_FALSE(reports.take().at(0).mayPrint);
    // The module None does not fill in the document, so the query finds no rows until the site and
    // number are set by hand, as the next step does. Parameter names are matched in any case.
    EXPECT_EQ(print("document.report", 3, "None"), "There is nothing to print.");
    print("document.report", 3, "None", [this] {
        CRYSTALREPORT.setText("siteid", document.SiteID);
        CRYSTALREPORT.setNumber("SYS", document.Sys);
    });
    EXPECT_EQ(reports.take().at(0).printout.title, "Title " + document.TrNo);
    // From here the user closes the preview without printing, which must leave the document
    // unmarked.
    reports.userPrints = false;
    print("document.report");
    EXPECT_FALSE(printed());

    reports.userPrints = true;
    {
        // Makes the statement that marks the document fail, which the user has to be told even
        // though the paper is already out.
        const FailingStatements failing("set Printed");
        EXPECT_EQ(print("document.report"), "Injected failure");
    }
    // With the module IN the document's own number replaces the 999 set before, so the right
    // document is printed and marked.
    EXPECT_EQ(print("document.report", 2, "IN", [] { CRYSTALREPORT.setNumber("Sys", 999); }), "");
    EXPECT_TRUE(printed());
}

TEST_P(ReportFiles, EveryReportIdHasACaptionAFileAndAPermission) {
    for (int number = 4000001; number <= 4000028; ++number) {
        // Pads the seven digits to 32 characters, so the functions are tried with a padded id.
        const std::string id = std::to_string(number) + std::string(25, ' ');
        SCOPED_TRACE(id);
        EXPECT_NE(company.value<std::string>(sql("select DBA.ZK_LabelReportID(?)", id)), "");
        EXPECT_EQ(company.value<int>(sql("select DBA.ZK_PermissionReportID(?, ?, 'IN', 3)", id, document.TrNo)), 3);
        EXPECT_EQ(print(company.value<std::string>(sql("select DBA.ZK_CallReportID(?)", id))), "");
        EXPECT_THAT(reports.take().at(0).text(), HasSubstr("BOLT"));
    }
    // An unknown report id takes the permission away, and so does a document number that does not
    // exist, even for a known report.
    EXPECT_EQ(company.value<int>(sql("select DBA.ZK_PermissionReportID('1', ?, 'IN', 2)", document.TrNo)), 0);
    EXPECT_EQ(company.value<int>("select DBA.ZK_PermissionReportID('4000001', 'NONE', 'IN', 2)"), 0);
}

TEST(ShippedReports, SayEveryPhraseInIndonesianToo) {
    // The same in both languages.
    const std::set<std::string> shared{"Total", "Lot", "Cost Center"};
    const InIndonesian language;
    int phrases = 0;
    for (const auto& file : std::filesystem::directory_iterator(shippedReports())) {
        std::ostringstream text;
        text << std::ifstream(file.path()).rdbuf();
        const std::string report = text.str();
        // Walks through the quoted phrases in the text. The opening mark is three characters long,
        // and the search goes on from the closing quote. A phrase without a closing quote would
        // run to the end of the file and end the loop.
        for (std::size_t at = 0; (at = report.find("{{\"", at)) != std::string::npos;) {
            const std::size_t start = at + 3;
            at = report.find('"', start);
            const std::string phrase = report.substr(start, at - start);
            ++phrases;
            if (!shared.contains(phrase)) {
                // A phrase that comes back unchanged counts as untranslated, which is why words
                // equal in both languages have to be listed above.
                EXPECT_NE(translated(phrase), phrase) << file.path().filename();
            }
        }
    }
    // Keeps the test from passing when the folder is empty or the phrases are written in another
    // form.
    EXPECT_GT(phrases, 50);
}

TEST_P(ReportFiles, TheCompanysFileGoesFirstAndItsValuesAreOnlyData) {
    // The file has the name of a shipped report and has to win over it. Rate is not set by the
    // test and keeps its default of 1.5. Other is both a query and a column, to show which of them
    // a row uses.
    write("document.report", R"(A comment.
[parameters]
Name text
Day date
Rate decimal = 1.5
[query Rows]
select @Name as Echo, @Day as Due '@d10-', @Rate * 1000.001 as Rounded '@n-20.2', @Rate / 4.0 as Exact '@n-20.2+',
    0 as Zero '@n3', 'own' as Other from DBA.ZKSite where SiteID = 'MAIN' or SiteID = @Name;
[query Other]
select 1 as One '@n1' from DBA.ZKSite
[body]
{{Other}}{{#Rows}}{{Echo}}|{{Due}}|{{Day}}|{{Rounded}}|{{Exact}}|{{Zero}}{{#Zero?}}no{{/Zero?}}{{^Zero?}}!{{/Zero?}}|{{Other}}{{/Rows}})");
    print("document.report", 0, "None", [] {
        // The value tries three things at once: to leave the SQL text, to add markup and to be
        // expanded as a placeholder.
        CRYSTALREPORT.setText("Name", "' or 1=1 --<b>\n{{Day}}");
        CRYSTALREPORT.setDate("Day", Date::of(2026, 12, 31));
        CRYSTALREPORT.setText("Undeclared", "x");
    });
    // The quote and the tag come out escaped, the line break as a tag, and the braces as plain
    // text. 1.5 * 1000.001 is 1500.0015, cut to two decimals by its picture, while the plus sign
    // in the other lets 0.375 keep its third. Zero counts as false, so only the inverted section
    // prints. Inside the row the column Other hides the query of that name.
    EXPECT_EQ(reports.take().at(0).printout.body,
              "&apos; or 1=1 --&lt;b&gt;<br>{{Day}}|2026-12-31|31-12-2026|1,500.00|0.375|0!|own\n");
}

TEST_P(ReportFiles, ANameCannotLeadOutOfTheFolders) {
    const std::string shipped = shippedReports() + "/document.report";
    // Two of the names lead to a report that exists, so a refusal shows that the path itself is
    // the reason.
    for (const std::string& name : {shipped, std::string("../reports/document.report"), std::string("..")})
        EXPECT_THAT(print(name), HasSubstr("without a path"));
    EXPECT_THAT(print("gone.report"), HasSubstr("gone.report|The file is not there.|Looked in " + folder));
    {
        const InIndonesian language;
        // The sentences are translated one by one between the bars, while the file name and the
        // folders stay as they are.
        EXPECT_EQ(print("gone.report"),
                  "Berkas laporan ini tidak dapat dipakai: gone.report|Berkas tidak ada.|Dicari di " + folder +
                      "|Dicari di " + shippedReports());
    }
    EXPECT_EQ(print(""), "No report file is set up for this button.");
    EXPECT_THAT(reports.take(), IsEmpty());
    EXPECT_FALSE(printed());
}

TEST_P(ReportFiles, AHostileNameInTheCompanysFolderIsReadOrPassedOverWithoutHanging) {
    namespace fs = std::filesystem;
    // The folder's own name has a space, quotes and a line break too, so the path is tested as
    // well as the file name.
    const std::string own = testing::TempDir() + "own 'reports\"; --\n" + std::to_string(getpid());
    fs::create_directories(own);
    setReportFolders({own, shippedReports()});
    const std::string page =
        "[query Q]\nselect ItemID from DBA.INItem where ItemID='BOLT'\n[body]\n{{#Q}}own {{ItemID}}{{/Q}}";
    // The word own in the page tells the company's file from the shipped one of the same name.
    const auto file = [&](const std::string& name) { std::ofstream(own + "/" + name) << page; };
    // Each case has a name to print, a step that prepares the folder and a text expected in the
    // report or in the box. The star must be taken literally and not find doc.report. Opening a
    // pipe that nobody writes to would block, and /dev/zero has no end, so neither may simply be
    // opened and read. A link to an ordinary file is followed, but its size still counts.
    const std::tuple<std::string, std::function<void()>, std::string> cases[] = {
        {"doc'; --.report", [&] { file("doc'; --.report"); }, "own BOLT"},
        {"数字 🚚.report", [&] { file("数字 🚚.report"); }, "own BOLT"},
        {"\xff\xfe.report", [&] { file("\xff\xfe.report"); }, "own BOLT"},
        {"two\nlines.report", [&] { file("two\nlines.report"); }, "own BOLT"},
        {"*.report", [&] { file("doc.report"); }, "The file is not there."},
        {std::string(300, 'n') + ".report", [] {}, "The file is not there."},
        // The company's file cannot be read, so the one that comes with the program prints.
        {"document.report", [&] { fs::create_directory(own + "/document.report"); }, "BOLT"},
        {"document.report", [&] { mkfifo((own + "/document.report").c_str(), 0600); }, "BOLT"},
        {"document.report", [&] { fs::create_symlink("/dev/zero", own + "/document.report"); }, "BOLT"},
        {"big.report",
         [&] {
             std::ofstream(own + "/huge") << std::string(1 << 20, 'x');
             fs::create_symlink(own + "/huge", own + "/big.report");
         },
         "The file is too large."},
    };
    for (const auto& [name, make, expected] : cases) {
        make();
        // Prints on another thread so that this one can notice when reading does not come back.
        auto shown = std::async(std::launch::async, [&, name = name] { return print(name); });
        if (shown.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            std::fprintf(stderr, "Reading the report file %s hangs.\n", name.c_str());
            // A failed assertion would not help here: the future's destructor waits for its
            // thread, so leaving the test would hang as well.
            std::abort();
        }
        const std::string box = shown.get();
        const std::vector<RecordedReports::Shown> printed = reports.take();
        // When nothing was printed, the text of the box is compared instead.
        EXPECT_THAT(printed.empty() ? box : printed.at(0).text(), HasSubstr(expected)) << name;
        // Empties the folder, because several cases create document.report as a different kind of
        // entry.
        for (const auto& entry : fs::directory_iterator(own)) fs::remove_all(entry.path());
    }
    fs::remove_all(own);
}

TEST_P(ReportFiles, ABrokenOrHostileFileGetsAMessageAndChangesNothing) {
    // These helpers complete the part under test to a whole file, so that the message comes from
    // that part and not from a missing section.
    const auto query = [](const std::string& text) { return "[query Q]\n" + text + "\n[body]\nx"; };
    const auto body = [](const std::string& text) {
        return "[query Q]\nselect ItemID from DBA.INItem\n[body]\n" + text;
    };
    // The first text needs its explicit length, as it starts with a zero byte. Several queries try
    // to write: directly, after a semicolon, inside a with clause and through a function. The one
    // with the stray brackets would close a bracket opened around it. The fifteen nested sections
    // grow with the number of items: with just two, 10,000 characters would be repeated 32,768
    // times.
    const std::pair<std::string, const char*> cases[] = {
        {std::string("\0\xff[", 3), "needs a [query] and a [body]"},
        {"\n[]", "line 2: The sections are"},
        {repeated("x", 300'000), "too large"},
        {"[parameters]\nSys whole", "one of the types"},
        {"[query A under B by C]\nselect 1 as C", "B is not known"},
        {query("update DBA.INTransHdr set Printed=1"), "must be a select"},
        {query("select 1 as A from DBA.ZKSite; update DBA.INTransHdr set Printed=1"), "one statement"},
        {query("with w as (update DBA.INTransHdr set Printed=1 returning Sys) select Sys from w"), "In the query Q"},
        {query("select DBA.IN_Void('MAIN', 1, 'CLERK') as A"), "In the query Q"},
        {query("select 1 as A from DBA.ZKSite) x union (select 1"), "brackets"},
        {query("select * from DBA.ZKSite"), "needs a name"},
        {query("select SiteID '@x' from DBA.ZKSite"), "no picture"},
        {query("select @Secret as A"), "@Secret is no parameter"},
        {query("select " + repeated("(", 100'000)), "too long"},
        {query("with recursive n (i) as (select 1 union all select i + 1 from n) select i from n"), "too many rows"},
        {body("{{Misspelt}}"), "{{Misspelt}} names nothing"},
        {body("{{#Q}}{{{ItemID}}}{{/Q}}"), "names nothing"},
        {body("{{#Q}}{{>ItemID}}{{/Q}}"), "names nothing"},
        {body("{{=| |=}}"), "names nothing"},
        {body("{{#Q}}"), "not closed"},
        {body("{{"), "not closed"},
        {body(repeated("{{#Q}}", 10'000)), "nested too deeply"},
        {body(repeated("{{#Q}}", 15) + repeated("x", 10'000) + repeated("{{/Q}}", 15)), "too long"},
        {body("<table><tr><td colspan = '20000'>"), "spans too many"},
    };
    for (const auto& [text, message] : cases) {
        write("bad.report", text);
        // Some of the texts are very long, so only the start is shown on failure.
        EXPECT_THAT(print("bad.report"), HasSubstr(message)) << text.substr(0, 120);
    }
    EXPECT_THAT(reports.take(), IsEmpty());
    // The sum is 0 only if the document was neither marked nor voided, so none of the writing
    // queries had an effect.
    EXPECT_EQ(company.value<int>("select Printed + Void_ from DBA.INTransHdr"), 0);
}

TEST_P(ReportFiles, ReadingSeesOneMomentCannotWriteAndGivesUp) {
    using namespace std::chrono_literals;
    const Sql mark = sql("update DBA.INTransHdr set Printed=1");
    EXPECT_FALSE(db().onlyReading(1min, [&] { return db().execute(mark); }));
    // The value alternates between 1 and 0, so it never overflows, and union all keeps the
    // repeated rows, so the recursion does not end by itself.
    const Sql endless = sql("with recursive n (i) as (select 1 union all select 1 - i from n) select count(*) from n");
    EXPECT_EQ(errorOf(db().onlyReading(20ms, [&] { return db().execute(endless); })), "The query takes too long.");

    EXPECT_TRUE(succeeded(db().onlyReading(1min, [&] {
        // Reads once before the other connection writes and once after. Both have to give the same
        // answer, although the second connection's change has been stored in between.
        EXPECT_FALSE(printed());
        const Status written = company.connect()->execute(mark);
        EXPECT_FALSE(printed());
        return written;
    })));
    EXPECT_TRUE(printed());
    // The limit to reading ends with the call, and the same connection can write again.
    EXPECT_TRUE(succeeded(db().execute(mark)));
}

}  // namespace
}  // namespace stock
