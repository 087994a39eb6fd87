#pragma once

#include <string>

// A program of its own that works on a company until the test kills it. It is this test program again, running one
// test of the suite Victim: that test takes its orders from the environment, and where it is told to stop it tells the
// test and waits for the end. So it is killed at a known statement, inside the transaction that the statement belongs
// to, with nothing committed that the statement's transaction would have committed.
namespace stock {

struct Ending {
    /// The statement at which the program waited when it was killed; empty when it was not killed.
    std::string killedAt;
    /// When it ended by itself: its exit status, 0 when its test passed.
    int exitStatus = -1;
};

/// Runs the test Victim.`victim` on the database in a program of its own, and kills it with SIGKILL when it waits
/// before the `statement`-th of the statements that it sends inside transactions while its tripwire is armed, "commit"
/// among them.
Ending killAtStatement(const std::string& victim, const std::string& database, int statement);

/// For the victim: where its orders say it works.
std::string victimsDatabase();
/// While it lives, the program waits to be killed before the statement at which its orders say it stops.
class Tripwire {
public:
    Tripwire();
    Tripwire(const Tripwire&) = delete;
    Tripwire& operator=(const Tripwire&) = delete;
    ~Tripwire();
};

}  // namespace stock
