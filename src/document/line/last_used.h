#pragma once

#include <mutex>
#include <string>

#include "src/document/line/form.h"

namespace stock {

/// The item and location of the line that a kind's form last completed, on any thread.
class LastUsed {
public:
    void remember(const INTRANSDTL& line);
    std::string item() const;
    std::string location() const;

private:
    mutable std::mutex mutex_;
    std::string item_;
    std::string location_;
};

/// Remembers each completed line and, where the kind is set to, starts a new one with its item as if that were typed.
void addLastItemDefault(LineForm& form, LastUsed& last);

}  // namespace stock
