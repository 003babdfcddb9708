#include "ArithmeticGuard.h"

namespace korvane {
namespace {

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Guards may nest (a chain step that runs a guarded helper); the checkpoints
// act only inside one.
thread_local int guardDepth = 0;

// The text of the fault, the invalid operation first: a division by zero or
// an overflow that follows from it is not the cause.
const char *faultText(int raised)
{
    if (raised & FE_INVALID)
        return kInvalidOperationText;
    if (raised & FE_DIVBYZERO)
        return kDivisionByZeroText;
    return kOverflowText;
}

} // namespace

ArithmeticGuard::ArithmeticGuard()
{
    // Saves the caller's environment, clears the flags and masks every trap.
    std::feholdexcept(&callerEnvironment_);
    ++guardDepth;
}

ArithmeticGuard::~ArithmeticGuard()
{
    if (!restored_) {
        --guardDepth;
        std::fesetenv(&callerEnvironment_);
    }
}

void ArithmeticGuard::finish()
{
    const int raised = std::fetestexcept(kFaultFlags);
    --guardDepth;
    std::fesetenv(&callerEnvironment_);
    restored_ = true;
    if (raised)
        throw ArithmeticError(faultText(raised));
}

void checkArithmeticFaults()
{
    if (guardDepth == 0)
        return;
    if (const int raised = std::fetestexcept(kFaultFlags))
        throw ArithmeticError(faultText(raised));
}

void discardArithmeticFaults()
{
    if (guardDepth > 0)
        std::feclearexcept(kFaultFlags);
}

void raiseInvalidOperation()
{
    throw ArithmeticError(kInvalidOperationText);
}

} // namespace korvane
