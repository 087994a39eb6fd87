/*
 * Takes a report from its file to the user: a file is loaded, its parameters are set over their
 * defaults, the filled report goes to the output, and a printed document is marked in the
 * database. The loaded report belongs to one thread, while the output is shared by the whole
 * process. With nothing loaded, setting a parameter or asking for the preview does nothing.
 */
#include "platform/report/report.h"

#include <atomic>

#include "platform/report/folders.h"
#include "platform/report/report_file.h"
#include "platform/runtime/language.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

namespace stock {
namespace {

// Not owned, so the output must outlive its use. Atomic because reports may be shown from several
// threads.
std::atomic<ReportOutput*> reportOutput = nullptr;

void showFailure(std::string_view fileName, const Error& error) {
    if (error.kind == Error::Kind::Refused) return show(warning(error.message));
    show(stop(translated("This report file cannot be used:") + " " + std::string(fileName) + "|" + error.message));
}

Result<report::ReportFile> reportFileNamed(const std::string& name) {
    if (name.empty()) return refused("No report file is set up for this button.");
    TRY_VALUE(text, readReportFile(name));
    return report::ReportFile::parse(text);
}

Result<PrintOutcome> present(report::ReportFile& file, std::string_view title, bool mayPrint) {
    // Read once, so that the pointer tested is also the one called.
    ReportOutput* output = reportOutput;
    if (!output) return refused("This program cannot show reports.");
    TRY_VALUE(printout, report::compose(file, std::string(title)));
    const UserWait waiting;
    return output->present(printout, mayPrint);
}

}  // namespace

struct CRYSTALRPT::Loaded {
    std::string name;
    report::ReportFile file;
};

thread_local CRYSTALRPT CRYSTALREPORT;

void setReportOutput(ReportOutput* output) { reportOutput = output; }

// Defined here because destroying the unique_ptr needs the complete Loaded, which the header only
// declares.
CRYSTALRPT::CRYSTALRPT() = default;
CRYSTALRPT::~CRYSTALRPT() = default;

void CRYSTALRPT::reset() { loaded_.reset(); }

bool CRYSTALRPT::load(std::string_view fileName) {
    // Comes first, so that a failed load leaves nothing of the report before it.
    reset();
    const std::string name = trimmed(fileName);
    Result<report::ReportFile> file = reportFileNamed(name);
    if (file)
        loaded_ = std::make_unique<Loaded>(Loaded{name, std::move(*file)});
    else
        showFailure(name, file.error());
    return loaded_ != nullptr;
}

void CRYSTALRPT::set(std::string_view name, const Value& value) {
    if (Value* parameter = loaded_ ? report::parameterNamed(loaded_->file.parameters, name) : nullptr)
        *parameter = value.convertedTo(parameter->type());
}

void CRYSTALRPT::ZK_CRPREVIEWPRINT(int, std::string_view title, std::string_view module, std::string_view site, int sys,
                                   int permission) {
    if (!loaded_) return;
    const bool namesDocument = sameText(module, "IN");
    // What is marked as printed must be what is on the page, whatever the button's parameters say.
    if (namesDocument) {
        set("SiteID", site);
        set("Sys", sys);
    }
    const Result<PrintOutcome> outcome = present(loaded_->file, title, permission != 0);
    if (!outcome) return showFailure(loaded_->name, outcome.error());
    // Permission is tested again, so the output's answer alone cannot mark a document.
    if (*outcome == PrintOutcome::Printed && permission != 0 && namesDocument)
        orReport(db().execute(sql("update DBA.INTransHdr set Printed=1 where SiteID=? and Sys=?", site, sys)));
}

}  // namespace stock
