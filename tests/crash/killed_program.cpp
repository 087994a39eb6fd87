/*
 * Starts the running test program a second time with one Victim test, and kills it at a chosen
 * statement. The two sides share a socket pair and two environment variables: the parent passes
 * the database and the statement number, and the child's Tripwire counts statements inside
 * transactions, writes the chosen one as a single line and blocks. killAtStatement reads that
 * line, sends SIGKILL and reports the statement. If the line closes without a word, it reports the
 * exit status instead.
 */
#include "tests/crash/killed_program.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/database/database.h"

namespace stock {
namespace {

/// The victim's end of the line to the test.
constexpr int channel = 3;
/// A victim that neither stops nor ends would otherwise hold up the whole run.
constexpr int patienceInMilliseconds = 120'000;

constexpr const char* databaseVariable = "STOCK_VICTIM_DATABASE";
constexpr const char* stopVariable = "STOCK_VICTIM_STOP";

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value) throw std::runtime_error(std::string("The victim has no ") + name);
    return value;
}

/// The test's own environment without its shard, for the victim runs one test of any shard.
std::vector<std::string> victimsEnvironment(const std::string& database, int statement) {
    std::vector<std::string> variables;
    for (char** each = environ; *each; ++each) {
        const std::string variable = *each;
        // Inherited orders are dropped as well, so that each variable set below occurs only once
        // in the list.
        if (!variable.starts_with("GTEST_") && !variable.starts_with("STOCK_VICTIM_")) variables.push_back(variable);
    }
    variables.push_back(std::string(databaseVariable) + "=" + database);
    variables.push_back(std::string(stopVariable) + "=" + std::to_string(statement));
    return variables;
}

/// Closes a descriptor when the scope is left.
struct Descriptor {
    // A negative number means that there is nothing to close.
    int number = -1;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

}  // namespace

Ending killAtStatement(const std::string& victim, const std::string& database, int statement) {
    int ends[2];
    // Close-on-exec keeps both ends out of the victim, except for the copy that is made on the
    // channel below.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
    const Descriptor ours{ends[0]};
    Descriptor theirs{ends[1]};

    // This path leads to the program that is running, so the victim has the same tests built in.
    // They are marked as disabled to keep them out of ordinary runs, hence the flag.
    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=Victim." + victim,
                                          "--gtest_also_run_disabled_tests", "--gtest_brief=1"};
    std::vector<std::string> variables = victimsEnvironment(database, statement);
    // The pointers borrow the strings' own storage, so the vectors must stay unchanged until the
    // spawn. The null pointer ends the list.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(arguments), envp = pointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.number, channel);
    pid_t program = 0;
    const int spawned = posix_spawn(&program, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("The victim cannot be started");
    // While this copy is open, the read below would see no end of file when the victim ends. The
    // -1 keeps the destructor from closing the number again.
    close(std::exchange(theirs.number, -1));

    // It says where it waits, or ends without a word.
    std::string said;
    pollfd waiting{.fd = ours.number, .events = POLLIN};
    for (char letter = 0; said.empty() || said.back() != '\n';) {
        int ready = 0;
        // The patience applies to each wait, not to the whole run, and a wait that a signal
        // interrupts starts afresh.
        do ready = poll(&waiting, 1, patienceInMilliseconds);
        while (ready < 0 && errno == EINTR);
        if (ready != 1) {
            kill(program, SIGKILL);
            ADD_FAILURE() << "The victim " << victim << " neither stopped nor ended";
            break;
        }
        if (read(ours.number, &letter, 1) != 1) break;
        said += letter;
    }
    // A full line means that the victim is blocked before the statement and has to be killed;
    // without one it is ending by itself.
    if (!said.empty() && said.back() == '\n') kill(program, SIGKILL);

    int status = 0;
    waitpid(program, &status, 0);
    Ending ending;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && !said.empty()) {
        said.pop_back();
        ending.killedAt = said;
    } else if (WIFEXITED(status)) {
        ending.exitStatus = WEXITSTATUS(status);
    } else {
        ADD_FAILURE() << "The victim " << victim << " ended with the status " << status;
    }
    return ending;
}

std::string victimsDatabase() { return environmentValue(databaseVariable); }

Tripwire::Tripwire() {
    const int stop = std::stoi(environmentValue(stopVariable));
    // An atomic cannot be copied, so the count sits behind a shared pointer, and copies of the
    // checker count together.
    checkStatementsWith([stop, seen = std::make_shared<std::atomic<int>>(0)](const Sql& statement) -> Status {
        // Statements outside a transaction are not counted. With a stop of 3, two statements in
        // transactions pass and the third is held before it runs.
        if (!db().inTransaction() || ++*seen != stop) return {};
        std::string said = statement.text();
        // The reader takes the first line break as the end of the message, so a statement of
        // several lines has to become one.
        std::replace(said.begin(), said.end(), '\n', ' ');
        said += '\n';
        if (write(channel, said.data(), said.size()) == static_cast<ssize_t>(said.size())) {
            // It reads nothing: the test kills it, or ends and so closes the line.
            char nothing = 0;
            static_cast<void>(read(channel, &nothing, 1));
        }
        // No destructors run here, so the open transaction is not wound up in an orderly way, and
        // the status cannot pass for a successful test.
        _exit(EXIT_FAILURE);
    });
}

// Later statements of the victim run unchecked, so its closing queries are not counted.
Tripwire::~Tripwire() { checkStatementsWith({}); }

}  // namespace stock
