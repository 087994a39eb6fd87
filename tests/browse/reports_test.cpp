/*
 * Presses the report buttons of the document lists and checks which report comes up, whether it
 * may be printed, and whether the document is marked as printed. The reports are caught by a
 * recorder instead of reaching a screen or printer, and taking them empties it, so a test has to
 * take after a press before it judges the next one. The mark lives in the Printed column, and a
 * list may show an older state of it; several tests change the column behind an open list to tell
 * the two apart.
 */
#include "tests/support/reports.h"

#include <filesystem>
#include <fstream>

#include "platform/report/folders.h"
#include "tests/browse/browse_fixture.h"
#include "tests/support/language.h"
#include "tests/support/rights.h"

namespace stock {
namespace {

using testing::HasSubstr;

class ReportButtons : public BrowseTest {
protected:
    // Presses the button and hands back the single report it produced. The count is checked
    // without stopping the test, so an empty result is returned when nothing came up, rather than
    // reading the front of an empty list.
    RecordedReports::Shown shownBy(const char* button) {
        clerk.press(button);
        const auto shown = reports.take();
        EXPECT_EQ(shown.size(), 1U) << button;
        return shown.empty() ? RecordedReports::Shown() : shown.front();
    }

    RecordedReports reports{company};
};
ON_BOTH_ENGINES(ReportButtons);

TEST_P(ReportButtons, EachKindPrintsItsOwnReportsAndOnlyPrintLeavesAMark) {
    // A kind's reports are numbered in sequence: Print has the first, ?PRINT5 the fifth, and the
    // tax invoice, where there is one, the number after that. The two flags tell whether the list
    // reads its row again after the button.
    const struct {
        BrowsedKind kind;
        std::string firstId, lastFormId, taxId, title;
        bool readsRowAfterPreview, readsRowAfterPrint;
    } cases[] = {
        {debit, "4000001", "4000005", "", "IN Debit Adjustment", false, true},
        {credit, "4000006", "4000010", "", "IN Credit Adjustment", false, true},
        {transfer, "4000011", "4000015", "4000016", "IN Location Transfer", true, true},
        {shipment, "4000023", "4000027", "4000028", "IN Replenishment Order Transfer", false, false},
        {receipt, "4000017", "4000021", "4000022", "IN Replenishment Order Receipt", false, true},
    };
    useFormSet();
    // The captions are made longer than Print's takes. "4000001 is too long" is cut to the twelve
    // characters "4000001 is t" there, while the other buttons show it whole.
    company.run("update DBA.ZK_PrintButtonReportFile set Caption=ReportID || ' is too long';");
    for (const auto& [kind, firstId, lastFormId, taxId, title, readsRowAfterPreview, readsRowAfterPrint] : cases) {
        SCOPED_TRACE(kind.type);
        // The number is left to the fixture and read back, since titles and queries below need it.
        const std::string number = put(kind, "").TrNo;
        const Sql printed = sql("select Printed from DBA.INTransHdr where TrNo=?", number);
        company.run(sql("update DBA.INTransHdr set TaxInvoiceNo='TAX-' || TrNo where TrNo=?", number));
        reopen(kind);
        EXPECT_EQ(clerk.text("?PRINT"), firstId + " is t");
        EXPECT_EQ(clerk.text("?PRINT5"), lastFormId + " is too long");
        EXPECT_FALSE(shownBy("?PREVIEW").mayPrint);
        const auto form = shownBy("?PRINT5");
        EXPECT_TRUE(form.mayPrint);
        EXPECT_EQ(form.printout.title, title + " 5 " + number);
        if (kind.isTransfer()) {
            EXPECT_EQ(clerk.text("?PRINTTAX"), taxId + " is too long");
            const auto invoice = shownBy("?PRINTTAX");
            EXPECT_TRUE(invoice.mayPrint);
            EXPECT_EQ(invoice.printout.title, title + " Tax TAX-" + number);
        }
        // Preview, the fifth form and the tax invoice have been shown by now, and the document
        // must still count as unprinted.
        EXPECT_EQ(company.value<int>(printed), 0);

        EXPECT_EQ(shownBy("?PRINT").printout.title, title + " " + number);
        EXPECT_EQ(company.value<int>(printed), 1);
        // The database holds the mark for all kinds at this point, but a shipment's list does not
        // read its row again and so keeps showing none.
        EXPECT_EQ(marks(), readsRowAfterPrint ? "Pr" : "");
        // Someone takes the mark away: only a list that reads the row after Preview sees it go.
        company.run(sql("update DBA.INTransHdr set Printed=0 where TrNo=?", number));
        shownBy("?PREVIEW");
        // Three outcomes: a debit keeps the stale "Pr", a transfer reads the row and loses it, and
        // a shipment never had it on screen.
        EXPECT_EQ(marks(), readsRowAfterPrint && !readsRowAfterPreview ? "Pr" : "");

        company.run(sql("update DBA.INTransHdr set Printed=1 where TrNo=?", number));
        reopen(kind);
        // A marked document takes its caption from the report ID with an R added. That makes
        // "4000001R is " the first twelve characters, with the blank at the end.
        EXPECT_EQ(clerk.text("?PRINT"), firstId + "R is ");
    }
}

TEST_P(ReportButtons, PrintingAgainTakesItsOwnRight) {
    constexpr int print = 6, reprint = 17;
    put(debit, "FRESH");
    put(debit, "PRINTED");
    company.run("update DBA.INTransHdr set Printed=1 where TrNo='PRINTED';");
    // The first row is unprinted and the second printed. The print right shows the button on the
    // first alone, the reprint right on the second alone.
    for (const int right : {print, reprint}) {
        grantOnly("APPROVER1", "TAdjustDB", {0, right});
        reopen(debit);
        EXPECT_EQ(clerk.visible("?PRINT"), right == print);
        EXPECT_EQ(clerk.key(Key::Down).visible("?PRINT"), right == reprint);
        EXPECT_EQ(clerk.visible("?GROUPREPRINT"), right == reprint);
    }
    grantOnly("SUPER", "TAdjustDB", {0});
    // A supervisor with nothing but access may still print the marked document again.
    EXPECT_TRUE(Clerk(company, "SUPER").open(TADJUSTDB).key(Key::Down).canUse("?PRINT"));
}

TEST_P(ReportButtons, AListThatHasNotSeenTheMarkStillAsksForTheReprintRight) {
    constexpr int print = 6, reprint = 17;
    const std::string shipped = put(shipment, "").TrNo;
    const std::string adjusted = put(debit, "").TrNo;
    for (const bool mayReprint : {false, true}) {
        // The pass before has left both documents marked, so the mark is cleared before the lists
        // open.
        company.run("update DBA.INTransHdr set Printed=0;");
        grantOnly("APPROVER1", shipment.accessName,
                  mayReprint ? std::initializer_list<int>{0, print, reprint} : std::initializer_list<int>{0, print});
        grantOnly("APPROVER1", debit.accessName, {0, print});
        // A shipment's list does not read its row again after Print.
        reopen(shipment);
        shownBy("?PRINT");
        // The caption still speaks of a first print, because the list has not seen the mark. The
        // second press must go by the database all the same, and yields a report only with the
        // reprint right.
        EXPECT_EQ(clerk.text("?PRINT"), "Print");
        clerk.press("?PRINT");
        EXPECT_EQ(reports.take().size(), mayReprint ? 1U : 0U);
        // Someone else prints the document while the list shows it.
        reopen(debit);
        // The list was opened before the mark was set, and this login may only print, not reprint.
        // The press must therefore bring up nothing, in both passes.
        company.run(sql("update DBA.INTransHdr set Printed=1 where TrNo=?", adjusted));
        clerk.press("?PRINT");
        EXPECT_THAT(reports.take(), testing::IsEmpty());
    }
    EXPECT_EQ(company.value<int>(sql("select Printed from DBA.INTransHdr where TrNo=?", shipped)), 1);
}

TEST_P(ReportButtons, AFailingQueryShowsTheDriversBoxAndTheButtonGoesOnWithNothing) {
    const std::string number = put(debit, "").TrNo;
    {
        // The blocks keep the failures apart: a query fails only while its object lives, and the
        // next block starts with that query working again.
        const FailingStatements failing("ZK_LabelReportID");
        clerk.open(debit.browse);
        // The captions are fetched one by one, so six failures raise six boxes, and the button is
        // left without a text.
        for (int caption = 0; caption < 6; ++caption) EXPECT_EQ(clerk.box().title, "File Error");
        EXPECT_EQ(clerk.text("?PRINT"), "");
    }
    {
        const FailingStatements failing("ZK_PermissionReportID");
        clerk.press("?PRINT");
        const Message box = clerk.box();
        EXPECT_EQ(box.title + ": " + box.text, "File Error: Injected failure");
        EXPECT_EQ(box.icon, MessageIcon::Stop);
        // When the permission cannot be read, the report is still shown, but without leave to
        // print it.
        EXPECT_FALSE(reports.take().at(0).mayPrint);
    }
    {
        const FailingStatements failing("ZK_CallReportID");
        clerk.press("?PRINT");
        EXPECT_EQ(clerk.box().title, "File Error");
        // A failed lookup of the report file raises the driver's box first and is then treated
        // like a button without a report file.
        EXPECT_EQ(clerk.message(), "No report file is set up for this button.");
        EXPECT_THAT(reports.take(), testing::IsEmpty());
    }
    // The report that was shown without leave to print must not have marked the document either.
    EXPECT_EQ(company.value<int>(sql("select Printed from DBA.INTransHdr where TrNo=?", number)), 0);
}

TEST_P(ReportButtons, TheSampleCaptionsReadInEitherLanguage) {
    put(transfer, "PRINTED");
    company.run("update DBA.INTransHdr set Printed=1;");
    // The language has to be in force before the list opens, as the captions are read then. The
    // document is marked, so ?PRINT is expected with its reprint caption.
    const InIndonesian language;
    reopen(transfer);
    Texts captions;
    for (const char* button : {"?PREVIEW", "?PRINT", "?PRINT2_", "?PRINT3", "?PRINT4", "?PRINT5", "?PRINTTAX"})
        captions.push_back(clerk.text(button));
    EXPECT_EQ(captions, (Texts{"Pratin&jau", "Cetak Ulang", "Salinan gudang", "Salinan keuangan", "Salinan audit",
                               "Salinan arsip", "Cetak Faktur Pajak"}));
}

TEST_P(ReportButtons, ParametersComeFromTheContextExpressionsAndConstants) {
    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("parameters-" + std::to_string(getpid()));
    std::filesystem::create_directory(folder);
    // The report prints its eight parameters between slashes, so one line of text shows what each
    // of them received. The temporary stream closes at the end of the statement, and the file is
    // complete before a report is run.
    std::ofstream(folder / "echo.report")
        << "[parameters]\nPeriod text\nEnd date\nEntity text\nOld integer\nTerms text\nDay date\nNote text\nOther text\n"
           "[query Echo]\nselect @Period as Period, @End as Ends '@d10-', @Entity as Entity, @Old as Old '@n1', @Terms as Terms,"
           " @Day as Day '@d10-', @Note as Note, @Other as Other\n"
           "[body]\n{{#Echo}}{{Period}}/{{Ends}}/{{Entity}}/{{Old}}/{{Terms}}/{{Day}}/{{Note}}/{{Other}}.{{/Echo}}\n";
    setReportFolders({folder});
    // Kind S names a value of the context, E holds an expression and U a constant. The expression
    // for Terms adds a quote and a statement to the text, which must arrive as mere text; the
    // constant holds braces and a tag, which must be neither expanded nor taken as markup. Other
    // belongs to report 4000015, so it has to stay empty in 4000016.
    company.run(
        "update DBA.ZK_PrintButtonReportFile set ReportFile='echo.report'; delete from DBA.ZK_PrintButtonParameter;"
        "insert into DBA.ZK_PrintButtonParameter (ReportID, ParamName, ParamType, ParamKind, ParamValue) values"
        "('4000016', 'Period', '', 'S', 'CurrentPeriod'), ('4000016', 'End', '', 'S', 'EndDate'),"
        "('4000016', 'Entity', 'String', 'E', 'Loc:Entity'), ('4000016', 'Old', 'Number', 'E', 'Loc:OldNew + 4'),"
        "('4000016', 'Terms', 'String', 'E', 'INT4:TOP_ID & ''''''; delete from DBA.INTransHdr; --'''),"
        "('4000016', 'Day', 'Date', 'E', 'today()'), ('4000016', 'Note', 'Number', 'U', 'As typed {{Title}}<b>'),"
        "('4000015', 'Other', 'String', 'U', 'Not ours');");
    // Builds the expected line around the two values that differ between the documents, entity and
    // old. The quote is expected as &apos; and the line ends in "/." because Other is empty.
    const auto echo = [&](const std::string& taxed) {
        return "2/" + company.value<Date>("select EndDate from DBA.ZKPeriod where PeriodID=2").toString() + "/" +
               taxed + "/NET30&apos;; delete from DBA.INTransHdr; --/" + Date::today().toString() +
               "/As typed {{Title}}&lt;b&gt;/.";
    };
    put(transfer, "PLAIN");
    put(transfer, "NEW");
    put(transfer, "OLD");
    // The dates lie one day apart on either side of the turn of the year: NEW yields 0 + 4 = 4 for
    // the Old parameter and OLD yields 1 + 4 = 5.
    company.run(
        "update DBA.INTransHdr set TaxInvoiceNo=TrNo, TOP_ID='NET30', TrDate=ymd(2007, 1, 1) where TrNo in ('NEW', 'OLD');"
        "update DBA.INTransHdr set TrDate=ymd(2006, 12, 31) where TrNo='OLD';");
    company.configure("IN_DefaultEntityTax", "E9");
    reopen(transfer);
    // The highlight is on PLAIN, which has no tax invoice number.
    EXPECT_FALSE(clerk.canUse("?PRINTTAX"));
    clerk.highlight("NEW");
    EXPECT_THAT(shownBy("?PRINTTAX").text(), HasSubstr(echo("E1/4")));
    // With this setting on, the entity comes from IN_DefaultEntityTax, E9, instead of E1. The list
    // stays open, so the button must read the setting when it is pressed.
    company.configure("IN_MultiEntityTax", "1");
    clerk.highlight("OLD");
    EXPECT_THAT(shownBy("?PRINTTAX").text(), HasSubstr(echo("E9/5")));

    // With the report file gone, Print must name it in its message and leave the document
    // unmarked.
    std::filesystem::remove_all(folder);
    EXPECT_THAT(clerk.press("?PRINT").message(), HasSubstr("echo.report"));
    EXPECT_EQ(marks(), "");
}

TEST_P(ReportButtons, OnlyTheInterSiteKindsPrintATaxInvoiceInAPeriodThatIsNotOpen) {
    const struct {
        BrowsedKind kind;
        std::string title;
        bool prints;
    } cases[] = {
        {transfer, "IN Location Transfer", false},
        {shipment, "IN Replenishment Order Transfer", true},
        {receipt, "IN Replenishment Order Receipt", true},
    };
    for (const auto& [kind, title, prints] : cases) {
        SCOPED_TRACE(kind.type);
        const std::string number = put(kind, kind.type + "-TAXED", DocumentState::Approved).TrNo;
        company.run(sql("update DBA.INTransHdr set TaxInvoiceNo='TAX-' || TrNo where TrNo=?", number));
        // The period is closed only after the document is in place, and opened again at the end of
        // the pass for the next kind.
        company.run("update DBA.ZKPeriod set PeriodStatus=2;");
        reopen(kind);
        // The document is approved, so an unusable Post proves that the list has noticed the
        // closed period.
        EXPECT_FALSE(clerk.canUse("?POST"));
        EXPECT_EQ(clerk.canUse("?PRINTTAX"), prints);
        if (prints) {
            EXPECT_EQ(shownBy("?PRINTTAX").printout.title, title + " Tax TAX-" + number);
        }
        company.run("update DBA.ZKPeriod set PeriodStatus=0;");
    }
}

}  // namespace
}  // namespace stock
