/*
 * Runs SQL statements for one connection: a statement is parsed and translated into a cached plan,
 * put to an optional check shared by the whole process, and sent through the driver, again if it
 * lost to another connection. Transactions nest as a stack in levels_, where a failure stays on
 * the innermost level and stops what follows until that level is rolled back. Queries read ahead
 * wait in pending_ or withCommit_, travel with another query or the commit, and leave answers in
 * held_ for run() to take. Those answers count only at the transaction depth and turn they were
 * read in.
 */
#include "platform/database/connection.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/database/storable.h"
#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

namespace stock {
namespace {

// Counts the first try too, so a statement or transaction that keeps losing is repeated 19 times
// and its 20th failure is returned.
constexpr int mostAttempts = 20;

// One check for all connections and threads. The atomic flag lets passesCheck() leave without the
// mutex while no check is set, and the mutex guards the function itself.
struct StatementCheck {
    std::atomic<bool> set = false;
    std::mutex mutex;
    std::function<Status(const Sql&)> check;
} statementCheck;

// The function is tested again under the lock, as it may have been removed since the flag was
// read. It runs with the mutex held, so checks on different threads take turns, and a check must
// not itself run a statement that comes back here.
Status passesCheck(const Sql& statement) {
    if (!statementCheck.set) return {};
    const std::lock_guard lock(statementCheck.mutex);
    return statementCheck.check ? statementCheck.check(statement) : Status();
}

// Stops at the first argument that cannot be stored and returns its error, so nothing is sent with
// only part of its arguments.
Result<std::vector<Value>> storableArguments(const Sql& statement) {
    std::vector<Value> arguments;
    arguments.reserve(statement.arguments().size());
    for (const Value& given : statement.arguments()) {
        TRY_VALUE(value, storable(given));
        arguments.push_back(std::move(value));
    }
    return arguments;
}

// Leading blanks and opening brackets are passed over, so "\n (select 1" is compared from its
// fourth character and counts as a select. Text of nothing but those gives false.
bool startsWithWord(const std::string& text, std::string_view word) {
    const std::size_t start = text.find_first_not_of(" \t\r\n(");
    return start != std::string::npos && sameText(std::string_view(text).substr(start, word.size()), word);
}

/// Runs its function when the scope is left, by a return or by an exception.
template <class Function>
struct AtExit {
    Function function;
    // The function must not throw, since an exception leaving a destructor ends the program.
    ~AtExit() { function(); }
};
template <class Function>
AtExit(Function) -> AtExit<Function>;

}  // namespace

// Null removes the check. As passesCheck() holds the same mutex while it calls, an earlier check
// is no longer running once this returns.
void checkStatementsWith(std::function<Status(const Sql&)> check) {
    const std::lock_guard lock(statementCheck.mutex);
    // The flag is set before the function is moved from, while the comparison with null still
    // tells the truth.
    statementCheck.set = check != nullptr;
    statementCheck.check = std::move(check);
}

// A held answer is returned before the check, because it had its check when it was sent. A failed
// check, plan or argument spoils the current level, so a transaction cannot go on as if the
// statement had worked.
Result<StatementOutcome> Database::Connection::run(Database& owner, const Sql& statement, WantedRows wanted) {
    TRY(ready());
    if (!held_.empty() || !pending_.empty())
        if (std::optional<Result<StatementOutcome>> held = takeHeld(statement, wanted)) return std::move(*held);
    if (const Status passed = passesCheck(statement); !passed) return spoil(passed.error());
    const auto plan = planOf(statement);
    if (!plan) return spoil(plan.error());
    // A routine gets the arguments as they were given; only those bound for the driver go through
    // storableArguments().
    if ((*plan)->routine) return call(owner, *(*plan)->routine, statement.arguments(), wanted);
    const auto arguments = storableArguments(statement);
    if (!arguments) return spoil(arguments.error());
    const bool isQuery = startsWithWord(statement.text(), "select");
    // One that was to go with the next query and is asked first is simply asked.
    if (const auto asked =
            std::ranges::find_if(pending_, [&](const Held& held) { return held.answers(statement, wanted); });
        asked != pending_.end())
        pending_.erase(asked);
    // Noted before sending, so a write that then fails still counts as a change. That costs at
    // most a needless new read, while a missed change would leave an old count standing.
    if (!isQuery) wrote(**plan);
    const bool withRead = levels_.empty() && isQuery && readAlong_ && readAlong_->wanted();
    const bool accompanied = withRead || (isQuery && !pending_.empty());

    for (int attempts = 1;; ++attempts) {
        // Only the first try takes company along: sendAccompanied() has emptied pending_ by then,
        // so later tries send the query alone.
        auto outcome = accompanied && attempts == 1 ? sendAccompanied(**plan, *arguments, wanted, withRead)
                                                    : send(**plan, *arguments, wanted);
        if (outcome) return outcome;
        // Inside a transaction a statement is not repeated by itself, as the work before it may be
        // lost as well. engineFailed() notes the deadlock, and transaction() repeats the whole.
        if (!levels_.empty() || !driver_->lostToAnother() || attempts == mostAttempts)
            return engineFailed(outcome.error());
    }
}

// Success means either that the statement found or wrote something, or, in a transaction whose
// driver can defer it, only that it is queued. The error ifNone goes with it to the driver in that
// case.
Status Database::Connection::holdBack(Database& owner, const Sql& statement, const Error& ifNone) {
    const bool isQuery = startsWithWord(statement.text(), "select");
    // A write may change what was read ahead; a query does not.
    if (!isQuery) dropHeldAnswers();
    const auto runNow = [&]() -> Status {
        // A query is run for no columns and at most one row, since only whether a row exists
        // matters here.
        TRY_VALUE(outcome, run(owner, statement, isQuery ? WantedRows{{}, 1} : WantedRows{}));
        const bool found = isQuery ? !outcome.rows.empty() : outcome.written > 0;
        return found ? Status() : ifNone;
    };
    if (levels_.empty()) return runNow();
    // What cannot be planned fails as run() has it fail.
    const auto plan = planOf(statement);
    // Routines, schema changes and text the driver does not defer take the direct way too, and get
    // their result at once.
    if (!plan || (*plan)->routine || (*plan)->changesSchema || !driver_->defers((*plan)->text)) return runNow();
    TRY(ready());
    if (const Status passed = passesCheck(statement); !passed) return spoil(passed.error());
    const auto arguments = storableArguments(statement);
    if (!arguments) return spoil(arguments.error());
    if (!isQuery) wrote(**plan);
    driver_->runLater((*plan)->text, *arguments, ifNone);
    return {};
}

// On an error, failed is the index of the query to blame, or the number of queries when none of
// them is, as when the connection is not ready. Callers such as readAhead() rely on that
// difference.
Result<std::vector<StatementOutcome>> Database::Connection::runTogether(std::span<const Database::Query> queries,
                                                                        std::size_t& failed) {
    failed = queries.size();
    TRY(ready());
    // Each query takes an answer of its own, so one that comes twice needs two.
    std::vector<bool> taken(held_.size());
    const auto isHeld = [&](const Database::Query& query) -> bool {
        for (std::size_t at = 0; at < held_.size(); ++at) {
            if (taken[at] || !held_[at].answers(query.statement, {query.columns, query.most})) continue;
            taken[at] = true;
            return true;
        }
        return false;
    };
    // Answers from another depth or turn are passed over here rather than used, by the same rule
    // as in takeHeld().
    const bool heldHere = !held_.empty() && levels_.size() == heldDepth_ && currentTurn() == heldTurn_;
    // A query read ahead that failed fails when it is asked, with others or not.
    for (failed = 0; heldHere && failed < queries.size(); ++failed) {
        const Database::Query& query = queries[failed];
        const auto failing = std::ranges::find_if(held_, [&](const Held& held) {
            return !held.outcome && held.answers(query.statement, {query.columns, query.most});
        });
        if (failing == held_.end()) continue;
        // Copied before the erase, which destroys the entry it comes from. Once erased, the same
        // query asked again is sent afresh.
        const Error error = failing->outcome.error();
        held_.erase(failing);
        return spoil(error);
    }
    failed = queries.size();
    // All or nothing: if one of three queries has no held answer, all three are sent, and the
    // answers held for the other two stay where they are.
    if (heldHere && std::ranges::all_of(queries, isHeld)) {
        std::vector<StatementOutcome> outcomes;
        for (failed = 0; failed < queries.size(); ++failed) {
            std::optional<Result<StatementOutcome>> held =
                takeHeld(queries[failed].statement, {queries[failed].columns, queries[failed].most});
            if (!held) return Error{"An answer read ahead is missing."};
            TRY_VALUE(outcome, std::move(*held));
            outcomes.push_back(std::move(outcome));
        }
        return outcomes;
    }
    std::vector<std::string> texts;
    std::vector<std::vector<Value>> arguments;
    std::vector<WantedRows> wanted;
    for (failed = 0; failed < queries.size(); ++failed) {
        const Database::Query& query = queries[failed];
        if (const Status passed = passesCheck(query.statement); !passed) return spoil(passed.error());
        const auto plan = planOf(query.statement);
        if (!plan) return spoil(plan.error());
        auto storable = storableArguments(query.statement);
        if (!storable) return spoil(storable.error());
        // Writes are judged by the translated text, and may go together only inside a transaction.
        const bool writes = !startsWithWord((*plan)->text, "select");
        if ((*plan)->routine || (*plan)->changesSchema || (writes && levels_.empty()))
            return spoil(Error{"Only queries can go together."});
        // What was read before a write may be older than it; what is read ahead to go after it is not.
        if (writes) {
            held_.clear();
            wrote(**plan);
        }
        texts.push_back((*plan)->text);
        arguments.push_back(std::move(*storable));
        wanted.push_back({query.columns, query.most});
    }
    if (texts.empty()) return std::vector<StatementOutcome>();
    // Outcomes below this index belong to the caller. Those from it on belong to the queries
    // pendingInto() adds, and end up in held_.
    const std::size_t own = texts.size();
    std::vector<Held> after = pendingInto(texts, arguments, wanted);
    for (int attempts = 1;; ++attempts) {
        auto outcomes = driver_->runTogether(texts, arguments, wanted, failed);
        if (outcomes) {
            holdAfter(after, *outcomes, own);
            return outcomes;
        }
        // With two queries of the caller and one read ahead, a failure at index 2 is the latter's.
        // None of the caller's is to blame, so failed becomes 2, the number of queries asked.
        if (failedAfter(after, own, failed, outcomes.error())) {
            // In a transaction the server has given it up; outside one, those asked are asked again by themselves.
            failed = own;
            if (!levels_.empty()) return engineFailed(outcomes.error());
            texts.resize(own);
            arguments.resize(own);
            wanted.resize(own);
            after.clear();
            continue;
        }
        if (!levels_.empty() || !driver_->lostToAnother() || attempts == mostAttempts)
            return engineFailed(outcomes.error());
    }
}

namespace {

// The text is compared letter by letter, so the same query with other spacing counts as a
// different one and is read separately.
bool sameQuery(const Database::Query& left, const Database::Query& right) {
    return left.statement.text() == right.statement.text() &&
           left.statement.arguments() == right.statement.arguments() &&
           std::ranges::equal(left.columns, right.columns) && left.most == right.most;
}

}  // namespace

// Depending on when, the queries are kept for the commit, kept for the next query, or sent at
// once. Whatever cannot be read ahead is left out without an error, and runs in the ordinary way
// when it is asked.
void Database::Connection::readAhead(std::span<const Database::Query> queries, ReadAhead::When when) {
    dropHeldAnswers();
    // Done before the test for an empty list, so that reading nothing ahead with the commit
    // cancels an earlier list.
    if (when == ReadAhead::When::WithCommit) withCommit_.clear();
    if (queries.empty() || !driver_->sendsTogether()) return;
    const auto held = [&] {
        std::vector<Held> all;
        for (const Database::Query& query : queries)
            all.push_back({query.statement, {query.columns.begin(), query.columns.end()}, query.most});
        return all;
    };
    if (when == ReadAhead::When::WithCommit) {
        withCommit_ = held();
        withCommitTurn_ = currentTurn();
        return;
    }
    // Set before anything is sent, because pendingInto() and takeHeld() compare against these two
    // and would drop the queries or answers otherwise.
    heldTurn_ = currentTurn();
    heldDepth_ = levels_.size();
    if (when == ReadAhead::When::WithNextQuery) {
        pending_ = held();
        return;
    }
    std::vector<Database::Query> sent;
    const bool withCount = levels_.empty() && readAlong_ && readAlong_->wanted();
    if (withCount) sent.push_back({readAlong_->statement, readAlong_->columns});
    // The count, when it goes along, sits at index 0 and is kept out of the search for equal
    // queries, so an equal query of the caller still gets an answer of its own.
    const std::size_t first = withCount ? 1 : 0;
    // How many of the queries each one sent answers: two rules that ask the same are answered by one read.
    std::vector<std::size_t> askers(first, 1);
    // A routine or anything else that cannot go together runs by itself when it is asked.
    for (const Database::Query& query : queries) {
        const auto plan = planOf(query.statement);
        if (!plan || (*plan)->routine || (*plan)->changesSchema || !startsWithWord((*plan)->text, "select")) continue;
        const auto same = std::find_if(sent.begin() + static_cast<std::ptrdiff_t>(first), sent.end(),
                                       [&](const Database::Query& listed) { return sameQuery(listed, query); });
        if (same != sent.end()) {
            // For the queries A, B, A with no count, A and B are sent, askers is 2 and 1, and
            // held_ gets three entries. Each entry is used up by one asker, hence the copies.
            ++askers[static_cast<std::size_t>(same - sent.begin())];
            continue;
        }
        sent.push_back(query);
        askers.push_back(1);
    }
    // With no query left to send, the count is not sent for its own sake.
    if (sent.size() == first) return;
    const auto hold = [&](std::size_t at, const Result<StatementOutcome>& outcome, std::size_t times) {
        const Database::Query& query = sent[at];
        for (std::size_t each = 0; each < times; ++each)
            held_.push_back({query.statement, {query.columns.begin(), query.columns.end()}, query.most, outcome});
    };
    std::size_t failed = 0;
    auto outcomes = runTogether(sent, failed);
    if (!outcomes) {
        // The query that failed fails when it is run, and a lost connection with the first of them; those before and
        // after it are asked again.
        if (withCount && failed == 0) return readAlong_->take(outcomes.error());
        hold(failed < sent.size() ? failed : first, outcomes.error(), 1);
        return;
    }
    if (withCount) readAlong_->take(std::move(outcomes->front().rows));
    for (std::size_t at = first; at < sent.size(); ++at) hold(at, std::move((*outcomes)[at]), askers[at]);
}

/// Anything but a query outside a transaction may change what was read ahead, so the answers held go.
std::optional<Result<StatementOutcome>> Database::Connection::takeHeld(const Sql& statement, WantedRows wanted) {
    // After the user has been asked anything, the answers are as old as the question.
    if (levels_.size() != heldDepth_ || !startsWithWord(statement.text(), "select") || currentTurn() != heldTurn_) {
        dropHeldAnswers();
        return std::nullopt;
    }
    const auto found = std::ranges::find_if(held_, [&](const Held& held) { return held.answers(statement, wanted); });
    if (found == held_.end()) return std::nullopt;
    // Moved out before the entry is erased, so an answer serves one asking only. Other entries
    // stay held when this one is found or missed.
    Result<StatementOutcome> outcome = std::move(found->outcome);
    held_.erase(found);
    return outcome;
}

// The limit on rows must agree as well, since an answer read for one row cannot stand in for a
// query that wants more.
bool Database::Connection::Held::answers(const Sql& asked, WantedRows wanted) const {
    return statement.text() == asked.text() && statement.arguments() == asked.arguments() &&
           std::ranges::equal(columns, wanted.columns) && most == wanted.most;
}

// The key is the text, a zero byte and one byte for the type of each argument. The same text with
// an integer and then a string therefore gets two plans, while two integers share one, so a
// translation may depend on an argument's type but not on its value. Failures are not cached.
Result<std::shared_ptr<const Database::Connection::Plan>> Database::Connection::planOf(const Sql& statement) {
    std::string key = statement.text() + '\0';
    for (const Value& argument : statement.arguments()) key += static_cast<char>(argument.type());
    if (const auto known = plans_.find(key); known != plans_.end()) return known->second;

    TRY_VALUE(nodes, dialect::parse(statement.text()));
    TRY_VALUE(routine, routineCallIn(nodes, statement.arguments().size()));
    auto plan = std::make_shared<Plan>(Plan{{}, dialect::isDefinition(nodes), std::move(routine), {}});
    if (!plan->routine && !startsWithWord(statement.text(), "select")) {
        const std::optional<std::string> table = dialect::writtenTable(nodes);
        // The star stands for any table, and is used for schema changes and for writes whose table
        // cannot be told. Queries and routines leave the set empty.
        plan->writes = table && !plan->changesSchema ? catalogue_->writtenWith(*table) : std::set<std::string>{"*"};
    }
    if (plan->changesSchema && catalogue_->lacks(nodes)) {
        // A copy is extended and put in place, so others sharing the earlier catalogue see no
        // change under their hands. It comes before the translation, which already needs to know
        // the new table or function.
        auto extended = std::make_shared<dialect::Catalogue>(*catalogue_);
        extended->learn(nodes);
        catalogue_ = std::move(extended);
    }
    if (!plan->routine) {
        TRY_VALUE(
            text,
            dialect::Translator(driver_->target(), *catalogue_, statement.arguments()).translate(std::move(nodes)));
        plan->text = std::move(text);
    }
    // A full cache is emptied as a whole. Plans still in use live on through the shared pointers
    // their callers hold.
    if (plans_.size() >= Driver::mostCachedStatements) plans_.clear();
    return plans_[std::move(key)] = std::move(plan);
}

// Each name in the text that is also a table's counts as read, even if it is used as a column
// there. Too many tables only cause extra reads of the count; too few would miss changes.
void Database::Connection::readAlong(ReadAlong read) {
    readAlongTables_.clear();
    if (const auto nodes = dialect::parse(read.statement.text()))
        for (const dialect::Node& node : *nodes)
            if (node.kind == dialect::Node::Kind::Name && catalogue_->columnsOf(node.key))
                readAlongTables_.insert(node.key);
    readAlong_ = std::move(read);
    ++changesReadAlong_;
}

// Any write raises changes_, but changesReadAlong_ rises only when the write may reach a table of
// the count. If a write to one table fires a trigger on a second, and the count reads the second,
// both rise.
void Database::Connection::wrote(const Plan& plan) {
    ++changes_;
    const bool mayChange = plan.writes.contains("*") || std::ranges::any_of(plan.writes, [&](const std::string& table) {
                               return readAlongTables_.contains(table);
                           });
    if (mayChange) ++changesReadAlong_;
}

// A definition goes to the driver without arguments and gives an empty outcome, with no rows.
Result<StatementOutcome> Database::Connection::send(const Plan& plan, std::span<const Value> arguments,
                                                    WantedRows wanted) {
    if (!plan.changesSchema) return driver_->run(plan.text, arguments, wanted);
    TRY(driver_->define(plan.text));
    return StatementOutcome{};
}

/// The count goes first, and the queries read ahead to go with this one after it. When the count cannot be run, or
/// fails, the query is sent without it; when one of those after it fails, that one fails when it is run, and the query
/// is sent again by itself.
Result<StatementOutcome> Database::Connection::sendAccompanied(const Plan& plan, const std::vector<Value>& arguments,
                                                               WantedRows wanted, bool withRead) {
    std::vector<std::string> texts;
    std::vector<std::vector<Value>> values;
    std::vector<WantedRows> answers;
    bool withCount = false;
    if (withRead) {
        // The count passes the same check and planning as other statements. If either refuses it,
        // its error goes to readAlong_ and the user's query still goes.
        const Status passed = passesCheck(readAlong_->statement);
        const auto read = passed ? planOf(readAlong_->statement) : Result<std::shared_ptr<const Plan>>(passed.error());
        if (!read || (*read)->routine || (*read)->changesSchema || plan.changesSchema) {
            readAlong_->take(read ? Error{"Only a query can go along."} : read.error());
        } else {
            texts.push_back((*read)->text);
            // The count takes no arguments, but needs its empty list: the same index must mean the
            // same statement in all three vectors.
            values.emplace_back();
            answers.push_back({readAlong_->columns});
            withCount = true;
        }
    }
    // With a count and two queries read ahead, the count is at 0, the asked query at 1 and the
    // others at 2 and 3. Without a count, the asked query is at 0.
    const std::size_t own = texts.size();
    texts.push_back(plan.text);
    values.push_back(arguments);
    answers.push_back(wanted);
    std::vector<Held> after;
    if (!plan.changesSchema) after = pendingInto(texts, values, answers);
    // Needed for a schema change, which skips pendingInto() and would otherwise leave the waiting
    // queries in place.
    pending_.clear();
    if (texts.size() == 1) return send(plan, arguments, wanted);

    std::size_t failed = 0;
    auto outcomes = driver_->runTogether(texts, values, answers, failed);
    if (!outcomes) {
        // When a query after it failed, the count is still to be read.
        if (withCount && failed <= own) readAlong_->take(outcomes.error());
        const bool countFailed = withCount && failed == 0;
        const bool aheadFailed = failedAfter(after, own + 1, failed, outcomes.error());
        // In a transaction the server has given it up.
        if ((countFailed || aheadFailed) && levels_.empty() && !driver_->lostToAnother())
            return send(plan, arguments, wanted);
        return outcomes.error();
    }
    if (withCount) readAlong_->take(std::move((*outcomes)[0].rows));
    holdAfter(after, *outcomes, own + 1);
    return std::move((*outcomes)[own]);
}

// A query read ahead that cannot go along runs, or fails, by itself when it is asked.
std::vector<Database::Connection::Held> Database::Connection::pendingInto(std::vector<std::string>& texts,
                                                                          std::vector<std::vector<Value>>& values,
                                                                          std::vector<WantedRows>& answers) {
    // What was read ahead for another depth or turn would be dropped unasked.
    if (levels_.size() != heldDepth_ || currentTurn() != heldTurn_) pending_.clear();
    // Queries stopped by their check go straight to held_ with the error, so they fail when they
    // are asked and not before.
    return sendableInto(std::exchange(pending_, {}), texts, values, answers, held_);
}

// Appends the queries that can be sent to the three lists, and returns them in the same order, so
// that outcomes can be matched by index. Those that fail their check go to stopped with the error;
// the rest are dropped.
std::vector<Database::Connection::Held> Database::Connection::sendableInto(std::vector<Held> queries,
                                                                           std::vector<std::string>& texts,
                                                                           std::vector<std::vector<Value>>& values,
                                                                           std::vector<WantedRows>& answers,
                                                                           std::vector<Held>& stopped) {
    std::vector<Held> after;
    for (Held& ahead : queries) {
        if (const Status passed = passesCheck(ahead.statement); !passed) {
            ahead.outcome = passed.error();
            stopped.push_back(std::move(ahead));
            continue;
        }
        const auto planned = planOf(ahead.statement);
        auto storable = storableArguments(ahead.statement);
        if (!planned || (*planned)->routine || (*planned)->changesSchema || !storable ||
            !startsWithWord((*planned)->text, "select"))
            continue;
        texts.push_back((*planned)->text);
        values.push_back(std::move(*storable));
        after.push_back(std::move(ahead));
    }
    for (const Held& ahead : after) answers.push_back({ahead.columns, ahead.most});
    return after;
}

// The outcome at first + at belongs to after[at]. With first 2 and three queries after it,
// outcomes shrinks from five to the two the caller asked for.
void Database::Connection::holdAfter(std::vector<Held>& after, std::vector<StatementOutcome>& outcomes,
                                     std::size_t first) {
    for (std::size_t at = 0; at < after.size(); ++at) {
        after[at].outcome = std::move(outcomes[first + at]);
        held_.push_back(std::move(after[at]));
    }
    outcomes.resize(first);
}

// With first 2 and three queries after it, failed 3 marks after[1], while 1 and 5 give false as
// they lie outside. Only the failing query is held; its neighbours are read again when asked.
bool Database::Connection::failedAfter(std::vector<Held>& after, std::size_t first, std::size_t failed,
                                       const Error& error) {
    if (failed < first || failed >= first + after.size()) return false;
    after[failed - first].outcome = error;
    held_.push_back(std::move(after[failed - first]));
    return true;
}

// A routine gives a single value, returned as one row of one column, so more than one wanted
// column is refused before it runs.
Result<StatementOutcome> Database::Connection::call(Database& owner, const RoutineCall& routine,
                                                    std::span<const Value> arguments, WantedRows wanted) {
    if (wanted.columns.size() > 1) return tooFewColumns();
    // The swap happens as the capture is initialised, so the routine finds owner as its thread's
    // database. The earlier one returns on every way out, even by an exception.
    const AtExit restore{[previous = exchangeThreadDatabase(&owner)] { exchangeThreadDatabase(previous); }};
    Value answer;
    // The routine's writes stand or fall together. After a deadlock it may run again, and answer
    // is then taken from the last run.
    TRY(transaction(
        [&]() -> Status {
            TRY_VALUE(value, routine.run(arguments));
            answer = std::move(value);
            return {};
        },
        Durability::Flushed));
    if (!wanted.columns.empty() && !answer.isNull()) answer = answer.convertedTo(wanted.columns[0]);
    return StatementOutcome{.rows = {{std::move(answer)}}};
}

// Only the outermost call repeats, as a deadlock ends the transaction as a whole. The work may
// thus run up to 20 times, and must undo its changes to memory through onRollback().
Status Database::Connection::transaction(const std::function<Status()>& work, Durability durability) {
    dropHeldAnswers();
    if (!levels_.empty()) return attempt(work, durability);
    for (int attempts = 1;; ++attempts) {
        // Cleared for each try; a deadlock left from an earlier one would make an ordinary failure
        // be repeated.
        deadlocked_ = false;
        Status outcome = attempt(work, durability);
        if (outcome || !deadlocked_ || attempts == mostAttempts) return outcome;
    }
}

Status Database::Connection::attempt(const std::function<Status()>& work, Durability durability) {
    TRY(ready());
    // A failed start is recorded before a level is added, so it spoils the enclosing level, if
    // there is one, and nothing is rolled back for a level that never began.
    if (const Status begun = levels_.empty() ? driver_->begin(durability) : driver_->command("savepoint nested");
        !begun)
        return engineFailed(begun.error());
    levels_.emplace_back();
    // commit() removes the level when it succeeds. If the depth is still the same here, the work
    // failed, threw or could not be committed, and the level is rolled back.
    const AtExit unlessCommitted{[this, depth = levels_.size()] {
        if (levels_.size() == depth) rollBack();
    }};
    TRY(work());
    return commit();
}

Status Database::Connection::commit() {
    // Work that ignored a failed statement and reported success is caught here: the recorded
    // failure is returned, and attempt() rolls back.
    TRY(ready());
    const bool outermost = levels_.size() == 1;
    std::optional<Result<StatementOutcome>> count;
    if (const Status done = outermost ? commitOutermost(count) : driver_->command("release nested"); !done)
        return engineFailed(done.error());
    // The undo steps pass to the enclosing level, since a rollback there takes back this level's
    // changes too. At the outermost level onRollback() finds no level and lets them go.
    auto undos = std::move(levels_.back().undos);
    levels_.pop_back();
    if (outermost) ++changes_;
    for (auto& undo : undos) onRollback(std::move(undo));
    if (count && readAlong_) {
        if (*count)
            readAlong_->take(std::move((*count)->rows));
        else
            readAlong_->take(count->error());
    }
    return {};
}

/// The reads are checked before the commit, as they are sent with it: a program stopped at a check has committed
/// nothing. What was read ahead to go with this commit goes before it, and is then held as read outside the
/// transaction; the count goes after it.
Status Database::Connection::commitOutermost(std::optional<Result<StatementOutcome>>& count) {
    Driver::Reads before;
    Driver::Reads after;
    if (withCommitTurn_ != currentTurn()) withCommit_.clear();
    std::vector<Held> stopped;
    std::vector<Held> with =
        sendableInto(std::exchange(withCommit_, {}), before.texts, before.arguments, before.wanted, stopped);
    if (!stopped.empty()) return stopped.front().outcome.error();
    if (readAlong_ && readAlong_->wanted()) {
        const Status passed = passesCheck(readAlong_->statement);
        const auto plan = passed ? planOf(readAlong_->statement) : Result<std::shared_ptr<const Plan>>(passed.error());
        if (!plan || (*plan)->routine || (*plan)->changesSchema) {
            // A count that cannot go along does not stop the commit. It gets this error as its
            // answer, whereas a query stopped by its check above does prevent the commit.
            count = plan ? Error{"Only a query can go with a commit."} : plan.error();
        } else {
            after.texts.push_back((*plan)->text);
            after.arguments.emplace_back();
            after.wanted.push_back({readAlong_->columns});
        }
    }
    TRY(passesCheck(sql("commit")));
    Driver::ReadAnswers answers;
    TRY(driver_->commitAmid(before, after, answers));
    // Answers come in the order of sending, those before the commit first, so the count is the
    // last and answers[at] belongs to with[at].
    if (!after.texts.empty())
        count = answers.back() ? std::move(*answers.back()) : Error{"The count was not read with the commit."};
    // What the transaction read ahead for itself is gone with it.
    held_.clear();
    // The level is still on the stack, but commit() removes it next, and the answers must fit the
    // depth of 0 that follows.
    heldDepth_ = 0;
    heldTurn_ = withCommitTurn_;
    for (std::size_t at = 0; at < with.size(); ++at) {
        // A query without an answer is not held, and is sent when it is asked.
        if (!answers[at]) continue;
        with[at].outcome = std::move(*answers[at]);
        held_.push_back(std::move(with[at]));
    }
    return {};
}

void Database::Connection::rollBack() {
    // Taken off the stack first, so that spoil() below marks the enclosing level and not the one
    // being removed.
    const Level level = std::move(levels_.back());
    levels_.pop_back();
    // It fails when the engine has already given up the whole transaction. A deadlock, too, is one of the whole: the
    // outer levels hold the locks that the other side waits for.
    const Status undone = levels_.empty() ? driver_->rollBack() : driver_->rollBackNested();
    // The enclosing level gets the original failure where there is one, as it tells more than the
    // error of the rollback that followed.
    if (!undone) spoil(level.failure.value_or(undone.error()));
    if (deadlocked_ && level.failure) spoil(*level.failure);
    // Latest first: a value changed from 1 to 2 and then to 3 goes back to 2 and then to 1.
    for (auto undo = level.undos.rbegin(); undo != level.undos.rend(); ++undo) (*undo)();
}

// Outside a transaction there is nothing to roll back, so the step is dropped without being run.
void Database::Connection::onRollback(std::function<void()> undo) {
    if (!levels_.empty()) levels_.back().undos.push_back(std::move(undo));
}

Status Database::Connection::lock(std::string_view name) {
    if (levels_.empty()) return Error{"A lock can be held only in a transaction."};
    TRY(ready());
    // An answer read before the lock may miss what the lock's last holder wrote; what goes after it does not, and a
    // failure still fails when it is asked.
    std::erase_if(held_, [](const Held& held) { return static_cast<bool>(held.outcome); });
    // Names that differ only in case come out the same, and so mean one lock. The lower case is
    // also what the catalogue looks tables up by.
    const std::string named = lower(clipped(wellFormed(name)));
    // A lock named after a table guards its rows, and what was read of them may be older than the lock too.
    if (catalogue_->columnsOf(named)) {
        const std::set<std::string> guarded = catalogue_->writtenWith(named);
        if (std::ranges::any_of(guarded, [&](const std::string& table) { return readAlongTables_.contains(table); }))
            ++changesReadAlong_;
    }
    if (const Status locked = driver_->lock(named); !locked) return engineFailed(locked.error());
    return {};
}

Status Database::Connection::onlyReading(std::chrono::milliseconds patience, const std::function<Status()>& work) {
    if (!levels_.empty()) return Error{"A transaction cannot be turned into one that only reads."};
    TRY(ready());
    dropHeldAnswers();
    // The level makes statements in the work behave as in a transaction: they are not repeated one
    // by one, and a failure stops those after it.
    levels_.emplace_back();
    // Reading ends in a rollback whether the work succeeds or not, so steps given to onRollback()
    // run in both cases. It also covers a beginReading() that failed.
    const AtExit end{[this] {
        driver_->endReading();
        rollBack();
    }};
    TRY(driver_->beginReading(patience));
    return work();
}

// A lost connection is revived only outside a transaction, as a new one would know nothing of the
// work done so far. Inside, the failure recorded on the innermost level is returned again.
Status Database::Connection::ready() {
    if (levels_.empty()) return driver_->revive();
    if (levels_.back().failure) return *levels_.back().failure;
    return {};
}

// The first failure is kept, since later ones may merely follow from it. The error returned is
// still the one passed in, and outside a transaction nothing is recorded.
Error Database::Connection::spoil(const Error& error) {
    if (!levels_.empty() && !levels_.back().failure) levels_.back().failure = error;
    return error;
}

Error Database::Connection::engineFailed(const Error& error) {
    // Once true it stays so until transaction() starts another try, so a deadlock met at an inner
    // level still reaches the outermost loop.
    deadlocked_ = deadlocked_ || driver_->lostToAnother();
    return spoil(error);
}

}  // namespace stock
