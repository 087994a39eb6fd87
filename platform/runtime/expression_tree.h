#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/expression.h"

// What the expression parser and the evaluator share.
namespace stock {

/// An operator or a function.
struct Operation {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Result<Value> (*apply)(std::span<const Value> arguments);
};

/// By its sign or its name in lower case; null when there is none.
const Operation* findOperation(std::string_view name);

/// An operation on its arguments, or else a bound name, or else a constant.
struct Expression::Node {
    const Operation* operation = nullptr;
    std::vector<Node> arguments;
    std::string name;
    Value constant;
};

}  // namespace stock
