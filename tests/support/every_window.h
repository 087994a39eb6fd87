#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/request.h"
#include "platform/records/documents.h"
#include "platform/runtime/front_end.h"
#include "tests/support/company.h"

namespace stock {

/// What opens a child of a window besides its "..." buttons: a button, or a key.
struct ChildOpener {
    std::string button;
    Key key = Key::None;
};

/// A window and how it is opened: what its caller leaves in the buffers, and with which request.
struct Opening {
    std::string name;
    std::function<void()> procedure;
    Request request = Request::None;
    std::function<void()> context = [] {};
    std::vector<ChildOpener> children = {};
};

/// A company in which every part of every window shows: a document of each kind with lots, extra fields with their
/// lists, a customer, a project, a cost-centre allocation and a tax-invoice series.
class EveryPart {
public:
    explicit EveryPart(Company& company);

    /// Every window of the module and of the siblings that it opens, as the host or a parent window opens it. The
    /// context runs on the window's thread, in the working context of a login of MAIN such as SUPER.
    std::vector<Opening> openings() const;

private:
    INTRANSHDR debit, credit, approved, allocated, transfer, shipment, receipt;
};

}  // namespace stock
