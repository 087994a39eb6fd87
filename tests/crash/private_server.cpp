/*
 * Sets up a throwaway PostgreSQL cluster in a new temporary folder, runs a server on it as a child
 * process and removes both at the end. The constructor waits for initdb to finish and then calls
 * start(), which launches postgres and polls until a connection succeeds; after that stop() and
 * start() can alternate over the same data. Both programs go through spawn(), which gives up root
 * on the way, and append to one log, whose text is put into the exception when initdb fails or the
 * server exits early. server_ is the pid of the running child, or 0 when there is none to signal
 * or reap.
 */
#include "tests/crash/private_server.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/database/driver.h"

namespace stock {
namespace {

namespace fs = std::filesystem;

constexpr auto patience = std::chrono::seconds(60);

/// The newest server that is installed, where Debian puts it.
fs::path serverPrograms() {
    std::vector<fs::path> found;
    if (fs::exists("/usr/lib/postgresql"))
        for (const auto& version : fs::directory_iterator("/usr/lib/postgresql"))
            if (fs::exists(version.path() / "bin/postgres")) found.push_back(version.path() / "bin");
    if (found.empty()) throw std::runtime_error("No PostgreSQL server is installed");
    // Versions are compared as numbers, since as text "9" would come after "16". The number is the
    // folder above bin: 16 in /usr/lib/postgresql/16/bin.
    return *std::max_element(found.begin(), found.end(), [](const fs::path& one, const fs::path& other) {
        return std::stoi(one.parent_path().filename()) < std::stoi(other.parent_path().filename());
    });
}

/// The server refuses to run as root, so under root it runs as the user that the package made for it.
struct Runner {
    bool switches = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

const Runner& runner() {
    static const Runner found = [] {
        if (geteuid() != 0) return Runner{};
        const passwd* user = getpwnam("postgres");
        if (!user) throw std::runtime_error("There is no user postgres to run the server");
        return Runner{true, user->pw_uid, user->pw_gid};
    }();
    return found;
}

/// Starts a program in `folder` as the runner, its output going to `log`. It gets SIGQUIT, a server's immediate
/// shutdown, if the test ends before it.
pid_t spawn(const std::vector<std::string>& arguments, const std::string& folder, const std::string& log) {
    // The user is looked up and argv is built before the fork, because getpwnam() and allocation
    // may take locks that another thread holds at that moment.
    const Runner& user = runner();
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t test = getpid();
    // Opened with the test's own rights, before the child changes user. O_APPEND keeps the output
    // of initdb and of each server start one after the other; O_CLOEXEC drops this descriptor at
    // exec, while the copies made by dup2 stay open.
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (output < 0) throw std::runtime_error("Cannot write " + log);
    const pid_t child = fork();
    // The order in the child matters. Groups go before the uid, as setuid() takes away the right
    // to change them. The death signal is set after that, as a change of user clears it, and
    // getppid() then catches a test that died before the signal was set.
    if (child == 0) {
        // Only what is safe between fork and exec in a program of several threads.
        const bool ready =
            (!user.switches || (setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0)) &&
            prctl(PR_SET_PDEATHSIG, SIGQUIT) == 0 && getppid() == test && chdir(folder.c_str()) == 0 &&
            dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0;
        if (ready) execv(argv[0], argv.data());
        // Reached when a step or execv() failed. _exit() leaves the test's exit handlers and
        // unflushed buffers, which the fork copied, alone; the parent sees the failure as exit
        // status 127.
        _exit(127);
    }
    close(output);
    if (child < 0) throw std::runtime_error("Cannot start " + arguments[0]);
    return child;
}

std::string contentsOf(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace

PrivateServer::PrivateServer() {
    std::string pattern = (fs::temp_directory_path() / "stock-crash.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder for the server");
    folder_ = pattern;
    // mkdtemp() makes the folder for its owner alone, so without this the server's user could not
    // even enter it.
    if (runner().switches && chown(folder_.c_str(), runner().uid, runner().gid) != 0)
        throw std::runtime_error("Cannot hand the folder to the server's user");
    const pid_t made = spawn({(serverPrograms() / "initdb").string(), "-D", folder_ + "/data", "-U", "postgres",
                              "--auth=trust", "--locale=C", "--encoding=UTF8", "--no-sync"},
                             folder_, folder_ + "/log");
    int status = 0;
    waitpid(made, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("initdb failed: " + contentsOf(folder_ + "/log"));
    start();
}

PrivateServer::~PrivateServer() {
    // A pid of 0 would make kill() signal the test's own process group. The wait comes before the
    // removal, so that the server no longer writes into the folder while it is deleted.
    if (server_ > 0) {
        kill(server_, SIGQUIT);
        waitpid(server_, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string PrivateServer::address(std::string_view database) const {
    // libpq takes a host that begins with a slash as the folder of a unix socket.
    return "postgresql://postgres@/" + std::string(database) + "?host=" + folder_;
}

void PrivateServer::stop() {
    kill(server_, SIGINT);
    waitpid(std::exchange(server_, 0), nullptr, 0);
}

void PrivateServer::start() {
    // With no listen address there is no TCP port to clash with another server on the machine.
    // Without fsync the data still outlives a stop of the server, as the system keeps what was
    // written.
    server_ = spawn({(serverPrograms() / "postgres").string(), "-D", folder_ + "/data", "-k", folder_, "-c",
                     "listen_addresses=", "-c", "fsync=off"},
                    folder_, folder_ + "/log");
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!connectToServer(address("postgres"))) {
        // With WNOHANG the result is 0 while the child runs and its pid once it has ended. That
        // call also reaps it, so server_ is cleared lest the destructor signal a pid that is no
        // longer the server's.
        if (waitpid(server_, nullptr, WNOHANG) == server_) {
            server_ = 0;
            throw std::runtime_error("The server did not start: " + contentsOf(folder_ + "/log"));
        }
        if (std::chrono::steady_clock::now() > until) throw std::runtime_error("The server does not take connections");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace stock
