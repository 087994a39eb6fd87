/*
 * Keeps three process-wide records behind one mutex: the running modules, the number of open
 * browses and the visits to document browses. INIT and KILL, SETCOUNTWINDOW and MYACCESSECURITY
 * write them, and the query functions return copies made under the lock, so a caller can go
 * through its result while other threads go on writing.
 */
#include "platform/host/activity.h"

#include <algorithm>
#include <mutex>

#include "platform/host/globals.h"
#include "src/frame/outside_procedures.h"

namespace stock {
namespace {

constexpr int entering = 1;

std::mutex mutex;
std::vector<RunningModule> modules;
std::vector<Visit> visits;
int browses = 0;

void start(RunningModule module) {
    const std::lock_guard lock(mutex);
    // A second INIT under a name that is still listed changes nothing: the first entry keeps its
    // place and its pointers until KILL removes it.
    const auto same = [&](const RunningModule& running) { return running.name == module.name; };
    if (std::none_of(modules.begin(), modules.end(), same)) modules.push_back(std::move(module));
}

void finish(std::string_view name) {
    const std::lock_guard lock(mutex);
    std::erase_if(modules, [&](const RunningModule& running) { return running.name == name; });
}

}  // namespace

void HAZPU::INIT(ERRORCLASS* errors, INICLASS* settings) { start({"HAZPU", errors, settings}); }
void GORBENFILT::INIT(ERRORCLASS* errors, INICLASS* settings) { start({"GORBENFILT", errors, settings}); }
void TEVLA::INIT(ERRORCLASS* errors, INICLASS* settings) { start({"TEVLA", errors, settings}); }
void RUDMO::INIT(ERRORCLASS* errors, INICLASS* settings) { start({"RUDMO", errors, settings}); }

void HAZPU::KILL() { finish("HAZPU"); }
void GORBENFILT::KILL() { finish("GORBENFILT"); }
void TEVLA::KILL() { finish("TEVLA"); }
void RUDMO::KILL() { finish("RUDMO"); }

void SETCOUNTWINDOW(int opened) {
    const std::lock_guard lock(mutex);
    // Stops at zero: a close with no open before it leaves 0, so the next open still counts as 1.
    browses = opened ? browses + 1 : std::max(browses - 1, 0);
}

void MYACCESSECURITY(int passage, std::string_view procedureName) {
    const Visit visit{GLO.CURRENTLOGIN, std::string(procedureName)};
    const std::lock_guard lock(mutex);
    if (passage == entering) return visits.push_back(visit);
    // Leaving removes one equal entry. If a login entered the same procedure twice, one visit
    // remains after the first leave, and a leave without an entry is ignored.
    if (const auto found = std::find(visits.begin(), visits.end(), visit); found != visits.end()) visits.erase(found);
}

std::vector<RunningModule> runningModules() {
    const std::lock_guard lock(mutex);
    return modules;
}

int openBrowseCount() {
    const std::lock_guard lock(mutex);
    return browses;
}

std::vector<Visit> currentVisits() {
    const std::lock_guard lock(mutex);
    return visits;
}

}  // namespace stock
