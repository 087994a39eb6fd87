/*
 * Turns the buttons and keys of a list into calls of its update form, and brings the list up to
 * date afterwards. InitUpdate() and InitSelect() have to run before the window opens, because
 * open() decides from what they stored which button Enter and a double click press. Insert, Change
 * and Delete share one path, ask(): load the rows, ask the guard, fetch the record, call the form,
 * then reposition the list.
 */
#include "platform/host/list_buttons.h"

#include <utility>

namespace stock {

QMBBUTTONS::QMBBUTTONS(WINDOWMANAGER& window, QMBSQL1& list, std::string listName, FILEMANAGER& file)
    : window_(window), list_(list), listName_(std::move(listName)), file_(file) {
    window.on(Stage::Open, [this] { open(); });
}

void QMBBUTTONS::InitUpdate(ListUpdate update) {
    update_ = std::move(update);
    window_.onAccept(update_.insertButton, [this] { return ask(Request::Insert); });
    window_.onAccept(update_.changeButton, [this] { return ask(Request::Change); });
    window_.onAccept(update_.deleteButton, [this] { return ask(Request::Delete); });
    window_.bindKey(listName_, Key::Insert, update_.insertButton);
    window_.bindKey(listName_, Key::Delete, update_.deleteButton);
}

// In a window not opened to select, the button is hidden and selectButton_ stays empty, which
// leaves Enter to the Change button.
void QMBBUTTONS::InitSelect(std::string button) {
    const bool selects = window_.openRequest() == Request::Select;
    window_[button].setVisible(selects);
    if (!selects) return;
    selectButton_ = std::move(button);
    window_.onAccept(selectButton_, [this] {
        if (list_.loadHighlighted()) window_.complete();
    });
}

void QMBBUTTONS::open() {
    if (update_.form && window_.onlyShows()) window_.disable({update_.insertButton, update_.deleteButton});
    if (selectButton_.empty() && !update_.form) return;
    for (Key key : {Key::Enter, Key::DoubleClick})
        window_.bindKey(listName_, key, selectButton_.empty() ? update_.changeButton : selectButton_);
    if (!selectButton_.empty() && window_.find("?LOCATOR")) window_.bindKey("?LOCATOR", Key::Enter, selectButton_);
}

// An Insert needs no highlighted row in the list itself, so it works on an empty list, but a
// master must still have one.
bool QMBBUTTONS::loadRows(Request request) {
    if (master_ && !master_->loadHighlighted()) return false;
    return request == Request::Insert || list_.loadHighlighted();
}

Refusal QMBBUTTONS::ask(Request request) {
    // The answer for each early return below, where no form has been called.
    GLOBALRESPONSE = Response::Cancelled;
    if ((window_.onlyShows() && request != Request::Change) || !loadRows(request)) return none;
    if (update_.guard) {
        if (Refusal refusal = update_.guard(request)) return refusal;
        // The guard may have used the same buffers, so they are filled again for the form.
        loadRows(request);
    }
    if (request != Request::Insert && !file_.fetch()) {
        list_.Reset(true);
        return information("This record has been deleted by another user.");
    }

    // Only Change gets this far in a window that only shows. The guard has seen it as Change; the
    // form and the calls after it see View.
    if (window_.onlyShows()) request = Request::View;
    const Response response = call(request, update_.form);
    const ReadAhead withRows(update_.afterAsks ? update_.afterAsks(request, response) : std::vector<Database::Query>(),
                             ReadAhead::When::WithNextQuery);
    // A change can give the row another key.
    if (response == Response::Completed && request != Request::Delete)
        list_.goToBuffer();
    else
        list_.Reset(true);
    if (!list_.empty()) window_.noteRowsUnderIt();
    window_.select(listName_);
    if (update_.after) update_.after(request, response);
    // Set last, so that nothing update_.after does to the global hides the form's own answer.
    GLOBALRESPONSE = response;
    return none;
}

}  // namespace stock
