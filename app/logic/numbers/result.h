#pragma once
// What a logic call that can fail returns: its value, or a failure told in plain words with
// the place it concerns. Every call of the logic that can fail returns this one shape.

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace titrava {

struct Failure {
    std::string message;     // a whole sentence in the user's language, shown as it is
    std::size_t line = 0;    // 1-based line of the file or text it concerns; 0: none
    std::size_t column = 0;  // 1-based column in characters (code points); 0: none
};

inline Failure fail(std::string message, std::size_t line = 0, std::size_t column = 0)
{
    return Failure{std::move(message), line, column};
}

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // Only when !ok().
    const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // Only when !ok().
    const Failure& failure() const { return failure_; }

private:
    Failure failure_;
    bool ok_ = true;
};

}  // namespace titrava
