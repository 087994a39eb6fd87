#pragma once

#include "platform/report/output.h"

namespace stock {

/// The process's report output for as long as it lives: a preview window over the calling thread's windows, from which
/// the pages are printed or saved as PDF. It closes once they are.
class PreviewOutput : private ReportOutput {
public:
    PreviewOutput() { setReportOutput(this); }
    PreviewOutput(const PreviewOutput&) = delete;
    PreviewOutput& operator=(const PreviewOutput&) = delete;
    ~PreviewOutput() override { setReportOutput(nullptr); }

private:
    Result<PrintOutcome> present(const Printout& printout, bool mayPrint) override;
};

}  // namespace stock
