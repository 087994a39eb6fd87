/*
 * Prints documents through the preview window and checks the text of the PDFs that come out. A
 * test puts a document in the database, a second thread loads the report and opens the preview,
 * the typist saves it by keyboard, and pdftotext turns the file back into page texts for the
 * expectations. The fixture keeps the window's thread, and a test waits for that thread to finish
 * before it reads the file or the document's printed mark. The last test needs no window: it calls
 * the page layout directly.
 */
#include <gmock/gmock.h>

#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "platform/desktop/window_thread.h"
#include "platform/preview/pages.h"
#include "platform/preview/preview.h"
#include "platform/report/folders.h"
#include "platform/report/report.h"
#include "tests/desktop/typist.h"
#include "tests/support/books.h"
#include "tests/support/language.h"
#include "tests/support/reports.h"

namespace stock {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Printing : public DatabaseTest {
protected:
    // Done before any test body runs, because openPreview names a report by its file name alone.
    Printing() { setReportFolders({shippedReports()}); }

    // The preview runs on its own thread and connection, which leaves the test's thread free to
    // press keys. With permission 0 the window offers neither print nor save; with 2 it offers
    // both.
    void openPreview(const INTRANSHDR& document, int permission, const std::string& file = "document.report") {
        // Captures document and file by value: this method returns while the thread is still using
        // them. Emplacing also destroys the thread of an earlier preview first.
        thread.emplace([=, this] {
            const ThreadConnection connection(company.connect());
            // A failed ASSERT leaves only this lambda, so the thread ends without showing a
            // preview while the test itself goes on.
            ASSERT_TRUE(CRYSTALREPORT.load(file));
            CRYSTALREPORT.setText("Login", "CLERK");
            CRYSTALREPORT.setDate("Today", Date::today());
            CRYSTALREPORT.ZK_CRPREVIEWPRINT(0, "Report", "IN", document.SiteID, document.Sys, permission);
        });
        user.settle();
    }

    // The path must not be typed before the file dialog is the active window, or its letters would
    // go to the preview. It passes through the key script, so a brace in it would be read as the
    // start of a key name.
    void saveAs(const QString& path) {
        user.keys("{Alt+S}").waitUntil([&] { return qobject_cast<QFileDialog*>(&user.window()) != nullptr; });
        user.keys(path.toStdString() + "{Enter}");
    }

    /// The PDFs are kept where the screenshots are.
    QString pathOf(const char* name) {
        const QString path = qEnvironmentVariable("STOCK_SCREENSHOTS", folder.path()) + "/" + name + ".pdf";
        // The screenshot folder outlives a run, so a PDF left there could pass for the one that
        // this run should save.
        QFile::remove(path);
        return path;
    }

    /// The text of each page, with one blank between words.
    static std::vector<std::string> pagesOf(const QString& pdf, const QStringList& area = {}) {
        QProcess reader;
        // The area options come first, and the final dash sends the text to standard output. With
        // -layout the cells of a table row stay together on one line, which the expected strings
        // rely on.
        reader.start("pdftotext", area + QStringList{"-layout", pdf, "-"});
        EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "pdftotext failed";
        std::vector<std::string> pages;
        for (const QByteArray& page : reader.readAllStandardOutput().split('\f'))
            pages.push_back(page.simplified().toStdString());
        // pdftotext ends each page with a form feed, so three pages split into four pieces, the
        // last of them empty. Even empty output splits into one piece, so there is something to
        // pop.
        pages.pop_back();
        return pages;
    }

    // Goes the whole way from a stored document to its page texts. The thread finishes by itself
    // after a successful save, and the file is read only then.
    std::vector<std::string> print(const INTRANSHDR& document, const char* name,
                                   const std::string& file = "document.report") {
        const QString path = pathOf(name);
        openPreview(document, 2, file);
        saveAs(path);
        user.waitUntil([&] { return thread->finished(); });
        return pagesOf(path);
    }

    // Looks at the highest mark over all headers, so a single marked document makes it true.
    bool printed() { return company.value<int>("select max(Printed) from DBA.INTransHdr") == 1; }

    Typist user;
    PreviewOutput preview;
    QTemporaryDir folder;
    // Declared last and so destroyed first: the thread is gone before the folder, the preview
    // output and the typist that it may still need.
    std::optional<WindowThread> thread;
};
ON_BOTH_ENGINES(Printing);

// The amounts follow from the lines: 1,200 x 1,500.50 = 1,800,600.00 and 2.125 x 800 = 1,700.00,
// together 1,802,300.00. The quantities 1,200 and 2.125 add up to 1,202.125.
TEST_P(Printing, AnAdjustmentShowsLinesLotsCostCentresAndApproversAsTyped) {
    // Holds tags, an ampersand and a field in double braces. It has to come out letter for letter,
    // neither formatted nor filled in.
    const std::string markup = "<b>M8</b> & {{TrNo}} <page>";
    const INTRANSHDR document = putDocument(
        {.manual = true,
         .lines = {{"BOLT", "MAIN-A", 1200, 1500.5_d, {}, [&](INTRANSDTL& line) { line.Description = markup; }},
                   {"LOT", "MAIN-LOT", 2.125_d, 800, {{"L-1", 2, Date::of(2031, 5, 17)}, {"L-2", 0.125_d}}}},
         .with = [](INTRANSHDR& header) {
             header.CounterCOAID = 5200;
             header.HeaderNote = "Found at the count.\nPériode d'été";
         }});
    // Needs the stored header, since it copies the key and NetAmt from there. The join gives one
    // row for each of the two cost centres, each with the full 1,802,300.00.
    company.run("insert into DBA.INTRCCDtl (SiteID, Sys, CC_No, CC_ID, Pct, Amount)"
                " select SiteID, Sys, CC_No, CC_ID, 100.0, NetAmt from DBA.INTransHdr, DBA.GLCostCenter"
                " where CC_ID in ('PROD', 'NORTH');");
    putInState(document, DocumentState::Posted);

    const std::vector<std::string> pages = print(document, "adjustment");
    ASSERT_EQ(pages.size(), 1U);
    for (const std::string& text : {document.TrNo, "1 BOLT " + markup + " MAIN-A 1,200.00 PCS 1,500.50 1,800,600.00"})
        EXPECT_THAT(pages[0], HasSubstr(text));
    for (const char* text :
         {"Test Company", "Debit Adjustment", "5200 – Supplies used", "Période d'été",
          "Lot L-1 · expires 17-05-2031 2.00 PCS", "Lot L-2 0.125 PCS", "Total 1,202.125 1,802,300.00",
          "Region NORTH North 100.00 1,802,300.00", "Approved by First approver", "Page 1 of 1"})
        EXPECT_THAT(pages[0], HasSubstr(text));
    EXPECT_THAT(pages[0], Not(HasSubstr("NOT APPROVED")));
    // Saving a PDF counts as output and marks the document, unlike the cancelled and failed
    // attempts in the keyboard test below.
    EXPECT_TRUE(printed());
}

TEST_P(Printing, AnApprovedDocumentNamesOnlyThoseWhoApprovedIt) {
    // Adds a second approver to the same step and asks for a minimum of one, so either approval
    // will do.
    company.run("update DBA.ZKApprovalSetDtl set Partial_=1, Minimal=1;"
                "insert into DBA.ZKApprovalSetUsers (ApprovalDtlID, ApproverNo, ApproverID, GroupNo)"
                " values (1, 2, 'APPROVER2', 1);");
    const INTRANSHDR document = putDocument({.lines = {{"BOLT", "MAIN-A", 1}}});
    EXPECT_THAT(print(document, "waiting")[0],
                AllOf(HasSubstr("To approve First approver"), HasSubstr("To approve Second approver")));
    // One of the two is enough.
    putInState(document, DocumentState::Begun);
    // Without this approval the second page would rightly still list people to approve, and the
    // checks below would say nothing about approved documents.
    ASSERT_EQ(company.value<int>("select Approved from DBA.INTransHdr"), 1);
    const std::string page = print(document, "approved")[0];
    EXPECT_THAT(page, HasSubstr("Approved by First approver"));
    EXPECT_THAT(page, Not(AnyOf(HasSubstr("To approve"), HasSubstr("Second approver"))));
}

TEST_P(Printing, ATransferShowsEachLineOnceAndItsTaxInvoiceTheParties) {
    company.run(R"(
        insert into DBA.ARCustomer (CustID, CustName, Address, City) values ('C1', 'Toko Maju', '5 Market Road', 'Bogor');
        insert into DBA.ZKTaxInvoiceNo (EntityID, BranchCode, CompanyName, CompanyAddress, TaxID, AuthorLine1, AuthorLine2)
        values ('E1', '001', 'Seller Ltd', '9 Harbour Street', '01.234', 'Ibu Sari', 'Director');
        insert into DBA.ZK_INTaxInvoiceSet (EntityID, BranchCode, TrType) values ('E1', '001', 'LT');)");
    // The stock is 10 for 400, so a unit costs 40.00 and three cost 120.00 on the transfer. The
    // line's own 100 shows on the tax invoice instead, as 3 x 100 = 300.
    putStock("LOT", "MAIN-LOT", 10, 400, {{"L-1", 10}});
    const INTRANSHDR document =
        putDocument({.type = "LT",
                     .from = "MAIN-LOT",
                     .to = "MAIN-LOT2",
                     .lines = {{"LOT", "", 3, 100, {{"L-1", 3}}, [](INTRANSDTL& line) { line.Taxable = 300; }}},
                     .with = [](INTRANSHDR& header) {
                         header.CustTaxTo = "C1";
                         header.TaxInvoiceNo = "010.001-26.00000007";
                     }});
    // One expected text runs from the lot straight into the total, so a second copy of the line
    // between them would fail the test.
    EXPECT_THAT(print(document, "transfer").at(0),
                AllOf(HasSubstr("Location Transfer"), HasSubstr("NOT APPROVED"), HasSubstr("Customer C1 – Toko Maju"),
                      HasSubstr("3.00 PCS 40.00 120.00"), HasSubstr("Lot L-1 3.00 PCS Total 3.00 120.00"),
                      HasSubstr("Received by")));
    // Set only now, because the transfer above is expected in English. It holds until the test
    // ends.
    const InIndonesian language;
    EXPECT_THAT(
        print(document, "tax_invoice", "tax_invoice.report").at(0),
        AllOf(HasSubstr("Faktur Pajak"), HasSubstr("010.001-26.00000007"), HasSubstr("Seller Ltd Toko Maju"),
              HasSubstr("3.00 PCS 100.00 300.00 Total 300.00 Dasar pengenaan pajak 300.00"), HasSubstr("Ibu Sari")));
}

TEST_P(Printing, FiveHundredLinesStandOnceEachOnNumberedPagesUnderTheirHeads) {
    constexpr int lineCount = 500;
    TestDocument wanted{.manual = true};
    for (int line = 1; line <= lineCount; ++line) {
        const std::string number = std::to_string(line);
        const std::string text = "first" + number + "x" + std::string(line % 3, '\n') + " last" + number + "x";
        wanted.lines.push_back({"BOLT", "MAIN-A", 1, line, {}, [=](INTRANSDTL& row) { row.Description = text; }});
    }
    const std::vector<std::string> pages = print(putDocument(wanted), "long");

    ASSERT_GT(pages.size(), 1U);
    std::vector<int> seen(lineCount + 1);
    for (std::size_t at = 0; at < pages.size(); ++at) {
        const QString page = QString::fromStdString(pages[at]);
        EXPECT_THAT(pages[at], HasSubstr("Page " + std::to_string(at + 1) + " of " + std::to_string(pages.size())));
        // Compares a count with a yes or no: a page with item lines has the heading exactly once,
        // and a page without them, such as one with just the total, has none.
        EXPECT_EQ(page.count("# Item Location Quantity Unit Unit cost Amount IDR"), page.contains("BOLT"));
        for (int line = 1; line <= lineCount; ++line) {
            const qsizetype starts = page.count(QString("first%1x").arg(line));
            // Both marks of a line must stand on the same page; different counts mean that a page
            // break went through the line.
            EXPECT_EQ(page.count(QString("last%1x").arg(line)), starts) << "line " << line << " is split";
            seen[line] += static_cast<int>(starts);
        }
    }
    // A lost line has the count 0 and a repeated one 2 or more, so only lines seen exactly once
    // are counted. Entry 0 is unused and stays 0.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), lineCount);
    // The total may stand on either of the last two pages. It is 1 + 2 + ... + 500 = 500 x 501 / 2
    // = 125,250. The check for more than one page above keeps size() - 2 from wrapping round.
    EXPECT_THAT(pages[pages.size() - 2] + pages.back(), HasSubstr("Total 500.00 125,250.00"));
}

TEST_P(Printing, ThePagesBreakBetweenLinesAndNotBetweenALineAndItsLots) {
    constexpr int lineCount = 40;
    TestDocument wanted{.manual = true};
    for (int line = 1; line <= lineCount; ++line) {
        const std::string lot = "L" + std::to_string(line) + "-";
        wanted.lines.push_back({"LOT", "MAIN-LOT", 3, 1, {{lot + "A", 1}, {lot + "B", 1}, {lot + "C", 1}}});
    }
    const std::vector<std::string> pages = print(putDocument(wanted), "lots");
    ASSERT_GT(pages.size(), 2U);
    for (const std::string& page : pages)
        for (int line = 1; line <= lineCount; ++line) {
            const std::string lot = "Lot L" + std::to_string(line) + "-";
            const bool hasItsLine = page.find(" " + std::to_string(line) + " LOT Paint MAIN-LOT") != std::string::npos;
            for (const char* which : {"A", "B", "C"})
                EXPECT_EQ(page.find(lot + which) != std::string::npos, hasItsLine) << lot << which;
        }
}

TEST_P(Printing, APreviewIsLeafedThroughByKeyboardAndNothingShortOfOutputMarksTheDocument) {
    const INTRANSHDR document = putDocument({.lines = std::vector<TestLine>(100, {"BOLT", "MAIN-A", 1})});
    openPreview(document, 0);
    EXPECT_EQ(user.title(), "Report " + document.TrNo);
    EXPECT_FALSE(user.sees("?PRINT") || user.sees("?SAVE"));
    EXPECT_EQ(user.keys("{PgDown}+").text("?PAGE"), "Page 2 of 3");
    EXPECT_EQ(user.keys("{End}").text("?PAGE"), "Page 3 of 3");
    // Esc ends the preview, so the wait is for the end of its thread and not for a window at rest.
    user.keysAhead("{Esc}").waitUntil([&] { return thread->finished(); });

    openPreview(document, 2);
    // Kept so that the test can turn back to the preview after each dialog that covers it.
    QWidget& window = user.screenshot("preview").window();
    user.keys("{Enter}").waitUntil([&] { return user.window().inherits("QPrintDialog"); });
    user.keys("{Esc}").turnTo(window);
    // The folder does not exist, so the save fails and a message box comes up. The preview stays
    // open behind it and still has to be closed by hand.
    saveAs(folder.filePath("no such folder/report.pdf"));
    user.waitUntil([&] { return user.window().inherits("QMessageBox"); });
    user.keys("{Enter}").turnTo(window);
    user.keysAhead("{Alt+X}").waitUntil([&] { return thread->finished(); });
    EXPECT_FALSE(printed());
}

TEST_P(Printing, WhatIsLongerThanAPageIsCutBetweenItsLinesAndWhatCannotBeLaidOutIsRefused) {
    std::string cell;
    // Numbers the lines from w0w to w199w, so that a line lost, doubled or out of order at a cut
    // changes the joined text.
    for (int line = 0; line < 200; ++line) cell += "w" + std::to_string(line) + "w<br>";
    const auto pages = preview::Pages::layOut({.body = "<table><tr><td>" + cell + "</td></tr></table>"});
    ASSERT_TRUE(succeeded(pages));
    const QString path = pathOf("tall");
    ASSERT_TRUE(succeeded((*pages)->savePdf(path)));
    std::string text;
    // The line before a cut is in the next page's text too, unseen in the top margin.
    const QStringList belowMargin{"-y", "39", "-W", "600", "-H", "800"};
    for (const std::string& page : pagesOf(path, belowMargin)) text += page + " ";
    // Each line break becomes one blank, the last one included, which matches the blank added
    // after each page's text.
    EXPECT_EQ(text, QString::fromStdString(cell).replace("<br>", " ").toStdString());

    EXPECT_EQ(errorOf(preview::Pages::layOut({.body = "x", .footer = cell})), "The footer leaves no room on the page.");
    // The 60 tables are opened and never closed, each inside a cell of the one before.
    const std::string nested = QString("<table><tr><td>x").repeated(60).toStdString();
    EXPECT_EQ(errorOf(preview::Pages::layOut({.body = nested})), "Tables are nested too deeply.");
}

}  // namespace
}  // namespace stock
