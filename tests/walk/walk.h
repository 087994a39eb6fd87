#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/clerk.h"

namespace stock {

/// Several users at the real windows, each step chosen by one seeded generator: they insert, change, cancel and delete
/// documents of all five kinds, with lots where items and locations keep them and cost centres where the contra account
/// needs them, approve and unapprove, post and unpost, and void. Now and then they turn to whichever of these nobody
/// has yet managed on a kind, or to what it needs first. A refusal is part of the walk when the user reads a clear
/// message; a failure of the program, or a way that a user could not have gone, fails the test.
class Walk {
public:
    /// `logins` take turns at random; one of them that may enter a kind enters it. `alone` is false when other walks
    /// work on the same company at the same time, so that the number of documents is theirs too.
    Walk(Company& company, unsigned seed, const std::vector<std::string>& logins, bool alone = true);
    ~Walk();

    /// Puts in place the stock and the orders that the walk starts from.
    static void prepare(Company& company);

    void step();

    /// What the users did, and what they were told.
    int steps() const { return steps_; }
    const std::map<std::string, int>& done() const { return done_; }
    const std::map<std::string, int>& refusals() const { return refusals_; }
    /// Whether one of the nine actions has taken effect at least once on a kind.
    bool wasDone(std::string_view action, std::string_view type) const;

private:
    struct User;
    struct Kind;
    struct Document;
    struct State {
        bool exists = false;
        bool approved = false;
        bool posted = false;
        bool voided = false;
        std::string totals;
    };

    int below(int limit);
    bool chance(int oneIn) { return below(oneIn) == 0; }
    User& anyUser();
    static bool mayEnter(const User& user, const Kind& kind);
    User* enterer(const Kind& kind);
    const Kind& kindOf(const std::string& type) const;
    std::vector<Document> documents(std::string_view condition);
    bool pick(std::string_view condition, const std::string& aim, Document& chosen, std::string_view action);
    State stateOf(const Document& document);
    int documentCount();
    /// Counts what was tried, and whether it took effect.
    void outcome(const std::string& what, bool done);

    /// Turns to the next action and kind that nobody has managed yet; false once all have been.
    bool steer();
    /// Does the action on a document of the kind that allows it, or first what that needs; false in that case.
    bool aimAt(std::string action, std::string type);
    /// `aim` narrows the documents that the user chooses from, and names the kind of a new one.
    void act(std::string_view action, const std::string& aim, const std::string& type);
    void insert(bool thenCancel, const std::string& type = {});
    void change(const std::string& aim = {});
    void remove(const std::string& aim = {});
    void approve(const std::string& aim = {});
    void unapprove(const std::string& aim = {});
    void post(bool posted, const std::string& aim = {});
    void voidOne(const std::string& aim = {});
    /// Who does a browse's action on the document: anyone on a random step, one who works at its site when aimed.
    User& actor(const Document& document, const std::string& aim);

    void fillHeader(User& user, const Kind& kind);
    void addLine(User& user, const Kind& kind);
    /// Whether the next line is to be of an item that keeps lots, where they are kept.
    bool keepsLots(User& user, const Kind& kind);
    /// Through the lot form that the line opens: a new lot, or one that the item has, chosen from its list.
    void addLot(User& user, const Kind& kind);
    /// Of the item, when the document has a line of it; of any line otherwise.
    void changeLine(User& user, const Kind& kind, std::string_view item = {});
    void removeLine(User& user);
    /// Shares the net amount out over the cost centres that the contra account needs, unless the user first forgets.
    void finishCostCentres(User& user);
    /// Shares it out anew in every dimension, with what was there before taken away.
    void allocate(User& user);
    void openHeader(User& user, const Document& document);
    /// Opens the kind's list on the document's row; false when the user's list does not show it.
    bool browseTo(User& user, const Document& document);

    /// Reads or answers every box that is up, and tells a failure from a refusal.
    void settle(User& user);
    /// Leaves every window, as a user does who cancels.
    void closeAll(User& user);
    bool tryType(User& user, std::string_view entry, const std::string& text);
    bool tryPress(User& user, std::string_view button);
    static bool usable(User& user, std::string_view control);
    void count(const std::string& what) { ++done_[what]; }

    Company& company_;
    bool alone_;
    std::string doing_;
    std::mt19937 random_;
    std::vector<std::unique_ptr<User>> users_;
    int steps_ = 0;
    /// From which step, and how often, the walk steers to an action and kind not yet done.
    static constexpr int firstSteered = 20;
    static constexpr int steerEvery = 4;
    /// The action and kind that the steering tries next, and how often in a row it has tried them.
    int nextAim_ = 0;
    int aimedAgain_ = 0;
    static constexpr int patience = 4;
    int lotsNamed_ = 0;
    std::string lastTold_;
    std::map<std::string, int> done_;
    std::map<std::string, int> refusals_;
};

/// What the forms keep beyond the books: a line of an item that keeps lots, at a location that keeps them, has lots for
/// all its quantity. The ledger leaves a line's quantity to its forms, which take it from the lots.
void expectLotsOnEveryLotLine();

/// The figures of the books, one line each: documents' states and totals, balances, holdings, layers, lots and
/// journals, in an order that does not depend on the engine.
std::string digestOfTheBooks();

}  // namespace stock
