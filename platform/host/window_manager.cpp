/*
 * Drives one window from opening to close and, when it is a form, the record that it edits. Run
 * calls Init, then Ask, which takes one event after another until closed_ is set or no event
 * comes, and at last Kill. Rules gathered by stage and by event run in between, and a refusal
 * stops those after it. request_ and primedRowStored_ together decide whether a save inserts,
 * stores or removes, while response_ carries the outcome to GLOBALRESPONSE.
 */
#include "platform/host/window_manager.h"

#include <utility>

#include "platform/runtime/error_handler.h"

namespace stock {
namespace {

/// By procedure name, the record that its form saved last on this thread.
thread_local std::map<std::string, ResultRow> lastSaved;

}  // namespace

bool confirmDelete() { return confirm("Are you sure you want to delete the highlighted record?", "Confirm Delete"); }

WINDOWMANAGER::WINDOWMANAGER(std::string procedureName, WindowDefinition definition)
    : Window(std::move(definition)),
      procedureName_(std::move(procedureName)),
      openRequest_(std::exchange(GLOBALREQUEST, Request::None)),
      request_(openRequest_),
      saves_(openRequest_ != Request::View) {
    GLOBALRESPONSE = Response::None;
    post({EventKind::OpenWindow});
}

void WINDOWMANAGER::on(EventKind kind, std::string_view control, Rule rule) {
    handlers_.push_back({kind, &(*this)[control], std::move(rule)});
}

void WINDOWMANAGER::onFirst(EventKind kind, std::string_view control, Rule rule) {
    // Each call goes to the very front, so of two rules added this way the later one runs first.
    handlers_.push_front({kind, &(*this)[control], std::move(rule)});
}

Response WINDOWMANAGER::Run() {
    const std::string callerName = currentErrorHandler().procedureName();
    currentErrorHandler().setProcedureName(procedureName_);
    {
        const Running running(*this);
        bool opens = false;
        // If Init is interrupted, opens stays false: no event is taken, but Kill still runs and
        // removes a primed row.
        attempt([&] { opens = Init(); });
        if (opens) Ask();
        Kill();
    }
    currentErrorHandler().setProcedureName(callerName);
    return GLOBALRESPONSE = response_;
}

bool WINDOWMANAGER::Init() {
    admitted_ = passes(Stage::Admit);
    // False does not always mean cancelled: a delete carried out unseen also ends here, with
    // response_ already Completed.
    if (!admitted_ || !PrimeUpdate() || !passes(Stage::Init) || !passes(Stage::Open)) return false;
    if (update_ && onlyShows())
        for (Control* control : controls())
            if (control->editsField() && ownerOf(control->traits().field)) control->setReadOnly(true);
    Reset();
    return true;
}

bool WINDOWMANAGER::PrimeUpdate() {
    if (!update_) return true;
    // A delete has no title here and keeps that of the definition.
    const std::map<Request, const std::string*> titles{{Request::Insert, &update_->insertTitle},
                                                       {Request::Change, &update_->changeTitle},
                                                       {Request::View, &update_->viewTitle}};
    if (titles.contains(request_) && !titles.at(request_)->empty()) setTitle(*titles.at(request_));

    if (request_ == Request::View) return true;
    if (!passes(Stage::PrimeUpdate)) return false;
    if (request_ == Request::Insert) return PrimeFields();
    return request_ != Request::Delete || !deleteUnseen();
}

bool WINDOWMANAGER::PrimeFields() {
    update_->file.clear();
    if (!passes(Stage::PrimeFields)) return false;
    // Ask compares this with waits() to tell how long the record still counts as freshly primed.
    primedAtWait_ = waits();
    hasRowsUnderIt_ = false;
    if (!update_->addsWhenPrimed) return true;
    // The primed row holds nothing that the user typed: it is not worth a flush to disk of its own.
    primedRowStored_ = succeeds(update_->file.insert(Durability::Deferred));
    // Kept for removePrimedRow, which may find the buffer without its row.
    if (primedRowStored_) primedRow_ = update_->file.snapshot();
    return primedRowStored_;
}

// The answer tells whether the delete is dealt with, not whether it succeeded: it is also true
// when the user declines or the save fails, and the window then does not open.
bool WINDOWMANAGER::deleteUnseen() {
    if (update_->deleteAction == DeleteAction::ShowRecord) return false;
    if ((update_->deleteAction == DeleteAction::AtOnce || confirmDelete()) && succeeds(save())) {
        response_ = Response::Completed;
        passes(Stage::Saved);
    }
    return true;
}

void WINDOWMANAGER::Ask() {
    while (!closed_) {
        // While waits() is unchanged since priming, the copy is taken anew before each event, so
        // values that rules fill in during that time do not count as the user's work.
        if (update_ && waits() == primedAtWait_) untouched_ = update_->file.values();
        const std::optional<Event> next = nextEvent();
        if (!next) return;
        event_ = *next;
        attempt([&] { TakeEvent(); });
        // The mark holds for one close event. If a rule refused it and the window stays open, a
        // later Cancel asks again and OK can save again.
        if (event_.kind == EventKind::CloseWindow) completing_ = false;
        if (!closed_) attempt([&] { passes(Stage::AfterEvent); });
    }
}

void WINDOWMANAGER::TakeEvent() {
    if (!passes(Stage::TakeEvent)) return;
    // The list keeps its iterators valid when a rule adds a handler during the loop. A refusal
    // returns before the window's own handling below, so a refused OK saves nothing.
    for (const Handler& handler : handlers_) {
        const bool concerned = handler.kind == event_.kind && (!handler.control || handler.control == event_.control);
        if (concerned && !passes(handler.rule())) return;
    }
    if (event_.kind == EventKind::Accepted) TakeAccepted();
    if (event_.kind == EventKind::CloseWindow) TakeCloseEvent();
    if (event_.kind == EventKind::Refresh) Reset(true);
    if (event_.kind == EventKind::AlertKey && event_.key == historyKey()) recallHistory();
}

void WINDOWMANAGER::TakeAccepted() {
    const ButtonRole role = event_.control->traits().role;
    // Where nothing may be saved, OK closes like Cancel and leaves response_ as it is.
    if (role == ButtonRole::Cancels || (role == ButtonRole::Completes && !saves_)) return postClose();
    if (role == ButtonRole::Completes && !completing_ && acceptAll()) TakeCompleted();
}

bool WINDOWMANAGER::acceptAll() {
    if (request_ == Request::Delete) return true;
    // The first required entry found blank ends the pass. Entries that take no input are skipped,
    // since the user could not fill them.
    for (const Control* control : controls())
        if (control->traits().required && control->takesInput() && control->traits().field.get().isBlank())
            return passes(silently(control->name()));
    return passes(Stage::AcceptAll);
}

void WINDOWMANAGER::TakeCompleted() {
    if (!passes(Stage::TakeCompleted) || !succeeds(save())) return;
    // Noted before request_ turns to Change. From then on a further save in the open window stores
    // the same record instead of inserting it twice.
    const bool inserted = request_ == Request::Insert;
    if (update_ && request_ != Request::Delete) lastSaved[procedureName_] = update_->file.values();
    if (update_ && inserted) request_ = Request::Change;
    // The row is now a saved record, which Kill must not remove.
    primedRowStored_ = false;
    response_ = Response::Completed;

    // The record is saved, whatever becomes of these rules.
    attempt([&] { passes(Stage::Saved); });
    if (update_ && inserted && quickForm_ && !closed_) return primeNext();
    complete();
}

Status WINDOWMANAGER::save() {
    if (!update_) return {};
    if (!update_->writesAlong) return writeRecord();
    return db().transaction([&]() -> Status {
        // A failure leaves the function here, so writesAlong runs only after the record is
        // written.
        TRY(writeRecord());
        return update_->writesAlong();
    });
}

Status WINDOWMANAGER::writeRecord() {
    if (request_ == Request::Delete) return update_->file.remove();
    // An insert whose row was added at priming falls through to store, which updates that row.
    if (request_ == Request::Insert && !primedRowStored_) return update_->file.insert();
    return update_->file.store();
}

void WINDOWMANAGER::primeNext() {
    request_ = Request::Insert;
    bool primed = false;
    attempt([&] { primed = PrimeFields(); });
    // response_ is still Completed here, for the record just saved. Once the next one is primed it
    // goes back to Cancelled, so leaving that one unsaved reports a cancel.
    if (!primed) {
        closed_ = true;
        return;
    }
    response_ = Response::Cancelled;
    selectFirst();
    passes(Stage::NextRecord);
    Reset(true);
}

void WINDOWMANAGER::complete() {
    response_ = Response::Completed;
    completing_ = true;
    postClose();
}

void WINDOWMANAGER::TakeCloseEvent() {
    if (!passes(Stage::TakeCloseEvent)) return;
    // The order matters: the question is put only when this is no completed close and there is
    // work to lose.
    closed_ = completing_ || !holdsUnsavedWork() || confirm("Are you sure you want to cancel?", "Update Cancelled");
}

bool WINDOWMANAGER::holdsUnsavedWork() const {
    if (!update_ || !saves_) return false;
    if (request_ == Request::Insert) return hasRowsUnderIt_ || update_->file.values() != untouched_;
    // A change must also differ from untouched_, so values set before the user had a turn raise no
    // question.
    return request_ == Request::Change && update_->file.changed() && update_->file.values() != untouched_;
}

void WINDOWMANAGER::recallHistory() {
    Control* control = event_.control;
    const auto saved = lastSaved.find(procedureName_);
    if (!update_ || !control || !control->editsField() || saved == lastSaved.end()) return;
    const auto standIn = historyFields_.find(control);
    const FieldRef field = standIn == historyFields_.end() ? control->traits().field : standIn->second;
    const std::optional<FieldOwner> owner = ownerOf(field);
    // The saved row is indexed by the columns of the form's own file, so a field of another file
    // has no value in it.
    if (!owner || owner->file != &update_->file) return;

    // The distance from the first column is the index: the third column of the layout gives 2, and
    // thus the third saved value.
    field.set(saved->second.at(owner->column - update_->file.layout().columns.data()));
    if (standIn != historyFields_.end()) Reset();
    // The recalled value goes through the same Accepted rules as an entry by the user.
    post({EventKind::Accepted, control});
}

void WINDOWMANAGER::Kill() {
    if (primedRowStored_) removePrimedRow();
    // A window refused at Admit skips its Kill rules.
    if (admitted_) attempt([&] { passes(Stage::Kill); });
}

/// A primed row that another user deleted meanwhile leaves nothing to undo, and nothing to tell. A read that found it
/// gone has cleared the buffer, which then takes the row as it was primed.
void WINDOWMANAGER::removePrimedRow() {
    if (!update_->file.holdsRow()) update_->file.restore(primedRow_);
    const Status removed = update_->file.remove();
    if (removed) return;
    const Result<bool> there = update_->file.rowExists();
    // The failed removal is reported if the row still exists or if that cannot be found out.
    if (!there || *there) succeeds(removed);
}

void WINDOWMANAGER::Reset(bool force) {
    forced_ = force;
    passes(Stage::Reset);
}

bool WINDOWMANAGER::lookUp(const std::function<void()>& pickList) {
    return openRequest_ != Request::View && call(Request::Select, pickList) == Response::Completed;
}

bool WINDOWMANAGER::passes(const Refusal& refusal) {
    if (!refusal) return true;
    interruptInput();
    if (refusal.message()) stock::show(*refusal.message());
    if (!refusal.focus().empty()) select(refusal.focus());
    return false;
}

bool WINDOWMANAGER::passes(Stage stage) {
    const std::deque<Rule>& rules = stages_[stage];
    // By index, since a rule may add further rules.
    for (std::size_t at = 0; at < rules.size(); ++at)
        if (!passes(rules[at]())) return false;
    return true;
}

bool WINDOWMANAGER::succeeds(const Status& status) {
    if (!status) currentErrorHandler().report(status.error());
    return static_cast<bool>(status);
}

void WINDOWMANAGER::attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const Interruption& interruption) {
        // An interruption may close the window but never reopens one already closed.
        closed_ = closed_ || interruption.endsWindow;
    }
}

}  // namespace stock
