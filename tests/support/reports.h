#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/report/output.h"
#include "tests/support/company.h"

namespace stock {

/// The folder of the report files that the program is shipped with.
std::string shippedReports();

/// While it lives, reports come here in place of the preview window. It gives the company the sample company's report
/// ids, with their captions, files and parameters.
class RecordedReports : private ReportOutput {
public:
    struct Shown {
        /// Its title is the one that was passed, a blank and the document's number.
        Printout printout;
        bool mayPrint = false;

        /// The words of the body, without markup and one blank apart.
        std::string text() const;
    };

    explicit RecordedReports(Company& company);
    ~RecordedReports() override;

    /// What was shown since the last call.
    std::vector<Shown> take();

    /// Whether the user prints what may be printed, or only closes the preview.
    std::atomic<bool> userPrints = true;

private:
    Result<PrintOutcome> present(const Printout& printout, bool mayPrint) override;

    std::mutex mutex_;
    std::vector<Shown> shown_;
};

}  // namespace stock
