#include "bench/desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace stock::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A start takes a tenth of a second, and a busy machine spreads a few of them widely.
constexpr int tries = 9;
/// However busy the machine, a window comes within this, or it is not coming.
constexpr Seconds patience = 60;

[[noreturn]] void lost(const std::string& what) { throw std::runtime_error(what); }

fs::path besideTheBench(const std::string& program) {
    return fs::read_symlink("/proc/self/exe").parent_path() / program;
}

/// A program of ours, started in a folder, with its standard output to us and its error output to the folder's log.
class Process {
public:
    Process(const fs::path& program, std::vector<std::string> arguments, const fs::path& folder) {
        if (!std::getenv("DISPLAY")) lost("No display is set, on which the desktop could be measured");
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) lost("Cannot make a pipe");
        output_ = output[0];
        const std::string log = (folder / "desktop.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        arguments.insert(arguments.begin(), program.string());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::string told = "STOCK_SAY_WHEN_SHOWN=1";
        std::vector<char*> environment{told.data()};
        for (char** each = environ; *each; ++each) environment.push_back(*each);
        environment.push_back(nullptr);
        const int failed = posix_spawn(&id_, program.c_str(), &actions, nullptr, argv.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        if (failed) {
            close(output_);
            lost("Cannot start " + program.string());
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Ends it, if it has not ended by itself; until we wait for it, its id is not given to another.
    ~Process() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
        close(output_);
    }

    /// Whether the program said the line before `patience` ran out or it ended.
    bool says(const std::string& line) {
        const Clock::time_point deadline =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(patience));
        std::string heard;
        while (Clock::now() < deadline) {
            pollfd wanted{.fd = output_, .events = POLLIN, .revents = 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (poll(&wanted, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0) continue;
            char buffer[256];
            const ssize_t read = ::read(output_, buffer, sizeof buffer);
            if (read <= 0) return false;
            heard.append(buffer, static_cast<std::size_t>(read));
            if (heard.find(line + "\n") != std::string::npos) return true;
        }
        return false;
    }

    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// From the start of the process until it says that its first window is shown.
Seconds untilShown(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& folder) {
    const Clock::time_point start = Clock::now();
    Process process(program, arguments, folder);
    if (!process.says("shown"))
        lost(program.filename().string() + " showed no window; see " + (folder / "desktop.log").string());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Seconds median(std::vector<Seconds> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// Sends keys to the program and waits for its windows, through the X server, as a user's keyboard and eyes would.
void xdotool(std::vector<std::string> arguments, const std::string& waitingFor) {
    arguments.insert(arguments.begin(), {"timeout", std::to_string(static_cast<int>(patience)), "xdotool"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    const int failed = posix_spawnp(&id, "timeout", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) lost("Cannot run xdotool");
    int status = 0;
    waitpid(id, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) lost("The program did not come to " + waitingFor);
}

/// The figure of a line such as "VmHWM:     43284 kB".
long statusBytes(pid_t process, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word)
        if (word == name + ":") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    lost("The program's " + name + " cannot be read");
}

}  // namespace

DesktopStart desktopStart(const std::vector<std::string>& arguments, const fs::path& folder) {
    const fs::path bare = besideTheBench("stock_bare_window"), program = besideTheBench("stock-movements");
    std::vector<Seconds> bareTimes, programTimes;
    for (int round = 0; round < tries; ++round) {
        bareTimes.push_back(untilShown(bare, {}, folder));
        programTimes.push_back(untilShown(program, arguments, folder));
    }
    return {median(bareTimes), median(programTimes)};
}

DesktopMemory desktopMemory(const std::vector<std::string>& arguments, const fs::path& folder) {
    Process program(besideTheBench("stock-movements"), arguments, folder);
    if (!program.says("shown")) lost("The program showed no menu; see " + (folder / "desktop.log").string());
    xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "^Stock Movements", "windowfocus", "--sync", "key", "Return"},
        "its menu");
    xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "^Debit Adjustment$", "windowfocus", "--sync", "key", "Insert"},
        "the debit adjustments' browse");
    xdotool({"search", "--sync", "--onlyvisible", "--name", "Record Will Be Added$"}, "a new document's header form");
    // The form is drawn once it waits for the clerk, but the drawing may still be on its way to the screen.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return {statusBytes(program.id(), "VmHWM"), statusBytes(program.id(), "VmRSS")};
}

}  // namespace stock::bench
