#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/result.h"

namespace stock {

/// A report with its data, as HTML that is yet to be broken into pages.
struct Printout {
    // What the output replaces, in the footer, with the page's number and the number of pages.
    static constexpr std::string_view pageMark = "<page>";
    static constexpr std::string_view pagesMark = "<pages>";

    /// Plain text, for the window and the name of a saved file.
    std::string title;
    std::string style;
    std::string body;
    /// At the foot of every page.
    std::string footer;
};

enum class PrintOutcome { LookedAt, Printed };

/// Where reports go: the preview window, or a test.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    /// Called on a window's thread, and returns when the user is done. Printed means that every page has gone to a
    /// printer or into a file, which only `mayPrint` allows.
    virtual Result<PrintOutcome> present(const Printout& printout, bool mayPrint) = 0;
};

/// For the whole process; null for none.
void setReportOutput(ReportOutput* output);

}  // namespace stock
