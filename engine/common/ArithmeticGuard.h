// The arithmetic guard around every export of the engine.
//
// The guard saves the caller's floating-point environment, clears the
// exception flags and masks the traps, runs the chain, and throws
// korvane::ArithmeticError when the chain raised an invalid operation, a
// division by zero or an overflow. The caller's environment (flags, traps and
// rounding mode) is restored before the exception leaves, and on every other
// way out.
//
// A fault on the original platform stopped the chain where it happened. The
// chain calls checkArithmeticFaults() at the end of each step and the message
// sink calls it before a message is shown, so that a faulted chain never goes
// on to show a message or to report a second, derived fault.
#pragma once

#include <cfenv>

#include "Korvane.h"

namespace korvane {

inline constexpr char kInvalidOperationText[] = "Invalid floating point operation";
inline constexpr char kDivisionByZeroText[] = "Floating point division by zero";
inline constexpr char kOverflowText[] = "Floating point overflow";

class ArithmeticGuard {
public:
    ArithmeticGuard();
    ~ArithmeticGuard();
    ArithmeticGuard(const ArithmeticGuard &) = delete;
    ArithmeticGuard &operator=(const ArithmeticGuard &) = delete;

    // Restores the caller's environment, then throws ArithmeticError when the
    // chain faulted.
    void finish();

private:
    std::fenv_t callerEnvironment_;
    bool restored_ = false;
};

// Inside a guard: throws ArithmeticError when a fault has been raised since
// the guard began. Outside a guard: does nothing.
void checkArithmeticFaults();

// Inside a guard: forgets the faults raised so far. Only for a chain that is
// refused at once with a message because its input is no section (a flat part
// of zero or negative length): the faults of its gross step come from that
// input and the message says why.
void discardArithmeticFaults();

// Ends the chain as an invalid operation: used where the engine refuses input
// that has no meaning and no message of its own (a core thickness of zero or
// less).
[[noreturn]] void raiseInvalidOperation();

// Runs the chain under the guard.
template <class Chain>
void runGuarded(Chain &&chain)
{
    ArithmeticGuard guard;
    chain();
    guard.finish();
}

} // namespace korvane
