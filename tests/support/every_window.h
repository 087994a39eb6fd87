#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/request.h"
#include "platform/records/documents.h"
#include "platform/runtime/front_end.h"
#include "platform/runtime/window.h"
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

/// The "..." buttons of the window that the user can press now, each of which opens a pick list or a form. Call it on
/// the window's own thread, or while the window waits.
std::vector<std::string> lookupsOf(const Window& window);

/// Every part that a window may show: extra fields in use on headers and lines, from lists or typed, and a date; a
/// customer with a price list, a project with its items, terms of payment, an allocation template, a tax-invoice series
/// with its types, lots that have details, and the captions of the report buttons.
void showEveryPart(Company& company);

/// A company in which every part of every window shows: a document of each kind with lots, extra fields with their
/// lists, a customer, a project, a cost-centre allocation and a tax-invoice series.
class EveryPart {
public:
    explicit EveryPart(Company& company);
    /// Without a company, for the names of the openings only.
    EveryPart() = default;

    /// Every window of the module and of the siblings that it opens, as the host or a parent window opens it. The
    /// context runs on the window's thread, in the working context of a login of MAIN such as SUPER.
    std::vector<Opening> openings() const;

private:
    INTRANSHDR debit, credit, approved, allocated, transfer, shipment, receipt;
};

}  // namespace stock
