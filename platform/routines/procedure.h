#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/database/database.h"

namespace stock {

template <auto Function>
struct StoredProcedure;

template <class... Parameters, Status (*Function)(Parameters...)>
struct StoredProcedure<Function> {
    static constexpr std::size_t argumentCount = sizeof...(Parameters);

    static Result<Value> call(std::span<const Value> arguments) {
        TRY(callWith(arguments, std::index_sequence_for<Parameters...>()));
        return Value();
    }

private:
    template <class Parameter>
    using Argument =
        std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, std::decay_t<Parameter>>;

    template <std::size_t... Index>
    static Status callWith(std::span<const Value> arguments, std::index_sequence<Index...>) {
        return Function(arguments[Index].template as<Argument<Parameters>>()...);
    }
};

/// Makes a function that answers a Status callable as "NoResultCall DBA.Name(…)". Each argument is converted to the
/// type of its parameter.
template <auto Function>
void registerProcedure(std::string_view name) {
    registerRoutine(name, StoredProcedure<Function>::argumentCount, StoredProcedure<Function>::call);
}

}  // namespace stock
