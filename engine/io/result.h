#pragma once
// A value or the reason there is none. Loading code returns these instead of throwing, so a
// broken file becomes a message and never unwinds into the frame loop.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A file that could not be loaded. `message` is one line naming the file, where in it, and what
// was wrong; `more` holds any further problems when every error was asked for.
struct LoadError {
    LoadError() = default;
    explicit LoadError(std::string text, std::vector<std::string> further = {})
        : message(std::move(text)), more(std::move(further)) {}

    std::string message;
    std::vector<std::string> more;
};

// A file that could not be written.
struct WriteError {
    std::string message;
};

// A name refused because it would not stay inside its folder.
struct PathError {
    std::string message;
};

template <class T, class E>
class Result {
    static_assert(!std::is_same_v<T, E>, "a result needs distinct value and error types");

public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Only valid when Ok().
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    // Only valid when !Ok().
    const E& Error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

// Success with nothing to return, or the error.
template <class E>
class Result<void, E> {
public:
    Result() = default;
    Result(E error) : error_(std::move(error)), failed_(true) {}

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const E& Error() const { return error_; }

private:
    E error_{};
    bool failed_ = false;
};

}  // namespace engine
