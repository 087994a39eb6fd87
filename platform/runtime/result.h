#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace stock {

/// Why something could not be done, in words fit to show to the user.
struct Error {
    enum class Kind {
        Failure,    ///< The database, a file or the connection failed.
        Duplicate,  ///< A unique key is already taken.
        Refused,    ///< A business rule said no; nothing is broken.
    };
    std::string message;
    Kind kind = Kind::Failure;
};

inline Error refused(std::string message) { return {std::move(message), Error::Kind::Refused}; }

/// A value, or the error that stands in its place. It is true when there is a value, whatever that value is.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& operator*() { return std::get<0>(state_); }
    const T& operator*() const { return std::get<0>(state_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

/// Success, or an error.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    const Error& error() const { return error_.value(); }

private:
    std::optional<Error> error_;
};

}  // namespace stock

/// Leaves the enclosing function with the error of a failed Status or Result.
#define TRY(expression)                                                       \
    do {                                                                      \
        if (auto outcome_ = (expression); !outcome_) return outcome_.error(); \
    } while (false)

/// Declares `name` as the value of a Result, or leaves the enclosing function with its error.
#define TRY_VALUE(name, expression)                   \
    auto name##OrError = (expression);                \
    if (!name##OrError) return name##OrError.error(); \
    auto& name = *name##OrError  // NOLINT(bugprone-macro-parentheses): a declared name takes none.
