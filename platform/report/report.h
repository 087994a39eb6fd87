#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace stock {

/// Loads a report file, takes its parameters, reads the database and shows the pages. It reads through the calling
/// thread's connection, so there is no log-on. Failures are shown in a box here; the caller shows nothing.
class CRYSTALRPT {
public:
    CRYSTALRPT();
    ~CRYSTALRPT();

    /// Forgets the report file and the parameters.
    void reset();
    /// By the name that ZK_CallReportID gives. False when the file is missing or broken.
    [[nodiscard]] bool load(std::string_view fileName);

    // Names ignore case. A parameter that the report file does not declare is passed over.
    void setText(std::string_view name, std::string text) { set(name, std::move(text)); }
    void setDate(std::string_view name, Date date) { set(name, date); }
    void setNumber(std::string_view name, double number) { set(name, number); }

    /// Shows the loaded report and returns when the user closes it. With permission 0 it can only be looked at;
    /// otherwise it can be printed or saved as well, and if it was, a document of module "IN" is marked as printed.
    /// Any other module names no document. The first argument is not used.
    void ZK_CRPREVIEWPRINT(int, std::string_view title, std::string_view module, std::string_view site, int sys,
                           int permission);

private:
    void set(std::string_view name, const Value& value);

    struct Loaded;
    std::unique_ptr<Loaded> loaded_;
};

extern thread_local CRYSTALRPT CRYSTALREPORT;

}  // namespace stock
