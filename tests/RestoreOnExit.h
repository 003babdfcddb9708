// Keeps the values of the given program-wide variables and puts them back
// when it goes: for the state of a task's own room, which the test main's
// restoring of the core program state does not reach. As a fixture member it
// covers every way out of the test.
#pragma once

#include <tuple>

template <typename... T>
class RestoreOnExit {
public:
    explicit RestoreOnExit(T &...aVariables) : variables_(aVariables...), values_(aVariables...) {}
    ~RestoreOnExit() { variables_ = values_; }
    RestoreOnExit(const RestoreOnExit &) = delete;
    RestoreOnExit &operator=(const RestoreOnExit &) = delete;

private:
    std::tuple<T &...> variables_;
    std::tuple<T...> values_;
};
