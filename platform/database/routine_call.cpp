#include "platform/database/routine_call.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/database/storable.h"
#include "platform/runtime/text.h"

namespace stock {
namespace {

using dialect::Node;
using dialect::Nodes;

struct Registered {
    Routine routine = nullptr;
    std::size_t argumentCount = 0;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Registered> routines;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

Registered routineNamed(const std::string& name) {
    const std::lock_guard lock(registry().mutex);
    const auto found = registry().routines.find(name);
    return found == registry().routines.end() ? Registered{} : found->second;
}

Result<std::optional<Value>> literalIn(Nodes argument) {
    const Error unfit{"A routine's argument must be a literal or \"?\"."};
    if (argument.size() != 1) return unfit;
    const Node& node = argument[0];
    if (node.kind == Node::Kind::Argument) return std::optional<Value>();
    if (node.kind == Node::Kind::Text) return std::optional<Value>(node.text);
    if (node.is("null")) return std::optional(Value());
    if (node.kind != Node::Kind::Whole && node.kind != Node::Kind::Decimal) return unfit;
    const std::optional<Decimal> number = Decimal::parse(node.text);
    if (!number || !number->toScaled(storedPlaces)) return numberTooLarge();
    return std::optional(Value(*number).convertedTo(node.kind == Node::Kind::Whole ? Type::Integer : Type::Decimal));
}

}  // namespace

void registerRoutine(std::string_view name, std::size_t argumentCount, Routine routine) {
    const std::lock_guard lock(registry().mutex);
    registry().routines[lower(name)] = {routine, argumentCount};
}

Result<Value> RoutineCall::run(std::span<const Value> bound) const {
    std::vector<Value> arguments;
    auto next = bound.begin();
    for (const std::optional<Value>& literal : literals) {
        TRY_VALUE(value, storable(literal ? *literal : *next++));
        arguments.push_back(std::move(value));
    }
    return routine(arguments);
}

Result<std::optional<RoutineCall>> routineCallIn(Nodes statement, std::size_t boundArguments) {
    const bool withoutResult = dialect::startsWith(statement, {"noresultcall"});
    if (!withoutResult && (statement.size() != 2 || !statement[0].is("select"))) return std::optional<RoutineCall>();
    if (statement.size() != 2) return Error{"NoResultCall takes one routine."};
    const Node& called = statement[1];
    const Registered registered = routineNamed(called.key);
    if (!registered.routine && withoutResult) return Error{"There is no routine " + called.text + "."};
    if (!registered.routine) return std::optional<RoutineCall>();

    RoutineCall call{registered.routine};
    for (const Nodes argument : dialect::split(Nodes(called.children))) {
        TRY_VALUE(literal, literalIn(argument));
        call.literals.push_back(std::move(literal));
    }
    const auto marks = static_cast<std::size_t>(std::count(call.literals.begin(), call.literals.end(), std::nullopt));
    if (call.literals.size() != registered.argumentCount || marks != boundArguments)
        return Error{called.text + " takes " + std::to_string(registered.argumentCount) + " argument(s)."};
    return std::optional(std::move(call));
}

}  // namespace stock
