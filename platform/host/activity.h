#pragma once

#include <string>
#include <vector>

// What the modules have told the host of themselves. Any thread may ask.
namespace stock {

class ERRORCLASS;
class INICLASS;

/// A module between its INIT and its KILL, with the objects it was given.
struct RunningModule {
    std::string name;
    ERRORCLASS* errors;
    INICLASS* settings;
};
/// In the order in which they were started.
std::vector<RunningModule> runningModules();

/// How many document browses are open.
int openBrowseCount();

struct Visit {
    std::string login;
    std::string procedureName;
    bool operator==(const Visit&) const = default;
};
/// Who is in which document browse.
std::vector<Visit> currentVisits();

}  // namespace stock
