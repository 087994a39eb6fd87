/*
 * Puts a recorder in the place of the report output, so that tests read printouts as data. The
 * constructor loads the report ids, points the report folders at the shipped files and registers
 * the object; present then collects printouts until take empties the list. Both lock the same
 * mutex, as a report may come from another thread than the test's.
 */
#include "tests/support/reports.h"

#include <fstream>
#include <sstream>

#include "platform/database/syntax.h"
#include "platform/report/folders.h"

namespace stock {
namespace {

void putReportIds(Company& company) {
    std::ostringstream sample;
    sample << std::ifstream(STOCK_PROJECT "/app/sample_company.sql").rdbuf();
    const std::string script = sample.str();
    const auto statements = dialect::statementsOf(script);
    ASSERT_TRUE(succeeded(statements));
    // Only the print button rows are run; the sample's other data would mix with the test
    // company's.
    for (const dialect::ScriptStatement& statement : *statements)
        if (statement.text.starts_with("insert into DBA.ZK_PrintButton"))
            company.run(Sql::trusted(std::string(statement.text)));
}

}  // namespace

std::string shippedReports() { return STOCK_PROJECT "/reports"; }

std::string RecordedReports::Shown::text() const {
    std::string words;
    bool inTag = false;
    // A tag counts as a blank: "<b>Qty</b> 5" reads "Qty 5", and a closing tag at the end leaves
    // one trailing blank.
    for (const char c : printout.body) {
        inTag = inTag || c == '<';
        if (!inTag && c != ' ' && c != '\n')
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
        inTag = inTag && c != '>';
    }
    return words;
}

RecordedReports::RecordedReports(Company& company) {
    putReportIds(company);
    setReportFolders({shippedReports()});
    setReportOutput(this);
}

RecordedReports::~RecordedReports() { setReportOutput(nullptr); }

std::vector<RecordedReports::Shown> RecordedReports::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(shown_, {});
}

Result<PrintOutcome> RecordedReports::present(const Printout& printout, bool mayPrint) {
    const std::lock_guard lock(mutex_);
    shown_.push_back({printout, mayPrint});
    return mayPrint && userPrints ? PrintOutcome::Printed : PrintOutcome::LookedAt;
}

}  // namespace stock
