#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/database/file.h"
#include "platform/host/request.h"
#include "platform/runtime/window.h"

namespace stock {

/// Something a window does: a function that answers a Refusal, or one that answers nothing and never refuses.
class Rule {
public:
    template <std::invocable Function>
    Rule(Function function) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function>>) {
            run_ = [function]() mutable -> Refusal {
                function();
                return none;
            };
        } else {
            run_ = std::move(function);
        }
    }
    Refusal operator()() const { return run_(); }

private:
    std::function<Refusal()> run_;
};

/// The moments of a window's life, in their order. A refusal up to Open ends the window as cancelled.
enum class Stage {
    Admit,           ///< Before anything is read or written: the access rights.
    PrimeUpdate,     ///< Before the record is primed for an insert, or deleted.
    PrimeFields,     ///< Fills the cleared record of an insert, before its row is added.
    Init,            ///< Settings, defaults and the state of the controls.
    Open,            ///< Lists and drop lists read their rows. A Reset follows.
    Reset,           ///< What the window shows besides its record is read again.
    TakeEvent,       ///< Before every event.
    AfterEvent,      ///< After every event, even a refused one.
    AcceptAll,       ///< OK's own rules have passed and no required entry is empty.
    TakeCompleted,   ///< The record is about to be saved.
    Saved,           ///< It has been saved, or deleted.
    NextRecord,      ///< A quick form has primed its next record. A forced Reset follows.
    TakeCloseEvent,  ///< A refusal keeps the window open.
    Kill,            ///< A window that was admitted ends, whatever the cause.
};

/// What a delete request does once the PrimeUpdate rules have passed.
enum class DeleteAction { Confirm, AtOnce, ShowRecord };

/// The record that a form inserts, changes, deletes or shows.
struct UpdateFile {
    FILEMANAGER& file;
    /// The row is added when it is primed, so that other rows can hang on it; a cancelled insert removes it.
    bool addsWhenPrimed = false;
    DeleteAction deleteAction = DeleteAction::Confirm;
    /// The window's title by request; empty keeps that of its definition.
    std::string insertTitle = "Record Will Be Added";
    std::string changeTitle = "Record Will Be Changed";
    std::string viewTitle = "View Record";
    /// Runs after the record is saved or deleted, in the same transaction: its failure undoes that too.
    std::function<Status()> writesAlong;
};

/// Runs one window on the calling thread. A window procedure builds it, lets its lists and mechanisms add their rules,
/// and calls Run(). Rules of one stage or event run in the order in which they were added, until one refuses; the
/// refusal's box is shown and its control gets the focus. Work on the database belongs in rules, not before Run().
///
/// OK runs its own rules, the accept-all pass (in which no field rule runs), TakeCompleted, the save, and a close
/// event.
class WINDOWMANAGER : public Window {
public:
    /// Takes over GLOBALREQUEST.
    WINDOWMANAGER(std::string procedureName, WindowDefinition definition);

    /// Returns when the window has closed, with the outcome also in GLOBALRESPONSE.
    Response Run();

    void on(Stage stage, Rule rule) { stages_[stage].push_back(std::move(rule)); }
    /// An event of the window as a whole, or of any control.
    void on(EventKind kind, Rule rule) { handlers_.push_back({kind, nullptr, std::move(rule)}); }
    void on(EventKind kind, std::string_view control, Rule rule);
    void onAccept(std::string_view control, Rule rule) { on(EventKind::Accepted, control, std::move(rule)); }
    /// Ahead of the rules added so far: for lists and drop lists, whose work the window's rules rely on.
    void onFirst(EventKind kind, std::string_view control, Rule rule);
    /// The event that the rules are running for.
    const Event& event() const { return event_; }

    /// Makes the window a form.
    void updates(UpdateFile update) { update_.emplace(std::move(update)); }
    bool isForm() const { return update_.has_value(); }
    /// After a saved insert the form stays open with the next record primed.
    void setQuickForm(bool quick) { quickForm_ = quick; }
    /// OK and Cancel write nothing and ask nothing. A view request is this from the start.
    void forbidSaving() { saves_ = false; }
    /// Cancelling an insert would now take other rows with it, so it asks even if no field was touched.
    void noteRowsUnderIt() { hasRowsUnderIt_ = true; }
    /// The history key serves every entry bound to the form's record. This adds a control that stands for a field.
    void addHistory(std::string_view control, FieldRef field) { historyFields_[&(*this)[control]] = field; }

    const std::string& procedureName() const { return procedureName_; }
    /// What the window was opened for.
    Request openRequest() const { return openRequest_; }
    /// The same, but Change once an insert has been saved and the window stayed open on that record.
    Request request() const { return request_; }
    /// Opened to view or to delete: nothing in it may be edited.
    bool onlyShows() const { return openRequest_ == Request::View || openRequest_ == Request::Delete; }

    /// Runs the Reset rules. Forced, every list reads its rows again; otherwise only one whose filter has changed.
    void Reset(bool force = false);
    bool resetIsForced() const { return forced_; }

    /// Opens a pick list; true when a row was chosen. A form opened for view opens nothing.
    [[nodiscard]] bool lookUp(const std::function<void()>& pickList);
    /// Closes the window as completed.
    void complete();
    /// Shows a refusal's box and asks for its focus; true when there is no refusal.
    bool passes(const Refusal& refusal);

private:
    struct Handler {
        EventKind kind;
        const Control* control;
        Rule rule;
    };

    bool Init();
    bool PrimeUpdate();
    bool PrimeFields();
    bool deleteUnseen();
    void Ask();
    void TakeEvent();
    void TakeAccepted();
    bool acceptAll();
    void TakeCompleted();
    Status save();
    Status writeRecord();
    void primeNext();
    void TakeCloseEvent();
    bool holdsUnsavedWork() const;
    void recallHistory();
    void Kill();
    void removePrimedRow();

    bool passes(Stage stage);
    bool succeeds(const Status& status);
    /// Where work that is abandoned or halted comes to rest.
    void attempt(const std::function<void()>& work);

    std::string procedureName_;
    Request openRequest_;
    Request request_;
    Response response_ = Response::Cancelled;
    std::map<Stage, std::deque<Rule>> stages_;
    std::list<Handler> handlers_;
    Event event_;

    std::optional<UpdateFile> update_;
    std::map<const Control*, FieldRef> historyFields_;
    /// The new record as the user first saw it.
    ResultRow untouched_;
    int primedAtWait_ = 0;
    bool primedRowStored_ = false;
    FILEMANAGER::Snapshot primedRow_;
    bool hasRowsUnderIt_ = false;
    bool quickForm_ = false;
    bool saves_ = true;
    bool forced_ = false;
    bool admitted_ = false;
    bool completing_ = false;
    bool closed_ = false;
};

/// "Are you sure you want to delete the highlighted record?"
[[nodiscard]] bool confirmDelete();

}  // namespace stock
