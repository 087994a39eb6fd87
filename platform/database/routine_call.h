#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/syntax.h"

namespace stock {

/// A statement's call of a registered routine.
struct RoutineCall {
    Routine routine = nullptr;
    /// For each of the routine's arguments its literal, or nothing for a "?".
    std::vector<std::optional<Value>> literals;

    Result<Value> run(std::span<const Value> bound) const;
};

/// Nothing when the statement is one for the engine.
Result<std::optional<RoutineCall>> routineCallIn(dialect::Nodes statement, std::size_t boundArguments);

}  // namespace stock
