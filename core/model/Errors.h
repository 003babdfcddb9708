// The program's error model. Every action may throw; the application's
// event dispatch catches what escapes (see VelmoraApplication).
#pragma once

#include <stdexcept>

#include <QString>

// Ends the current action quietly: a user's cancel or a failed validation
// whose message has already been shown.
class SilentAbort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// An error whose text is shown to the user as it stands.
class VelmoraError : public std::runtime_error {
public:
    explicit VelmoraError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// A text that is no number.
class EConvertError : public VelmoraError {
public:
    using VelmoraError::VelmoraError;
};

// Raises SilentAbort.
[[noreturn]] inline void Abort() { throw SilentAbort(); }
