#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// The run-time errors a program can raise. The numbers are the ones the
// message shows; they stay stable so that a user report can name them.
enum class ErrorCode : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    ControlArrayElementMissing = 340,
    InvalidPicture = 481,
    FontNotFound = 482,
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorCode code, const std::string& message);

    ErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }

    // The one line shown to the user: "Run-time error '6': Overflow".
    std::string report() const;

private:
    ErrorCode code_;
};

// The standard message for a code; detail, when given, is appended.
[[noreturn]] void raiseError(ErrorCode code, const std::string& detail = {});

std::string standardMessage(ErrorCode code);

// "Ignore errors for the rest of this handler": a handler creates one where
// trapping begins and passes each following step through it. A step that
// raises a run-time error is abandoned silently and the next one runs; the
// trap ends with the handler's scope, so nothing else inherits it.
class ResumeNext {
public:
    template <class Step>
    void operator()(Step&& step)
    {
        try {
            step();
        } catch (const RuntimeError&) {
            ++ignored_;
        }
    }

    int ignored() const { return ignored_; }

private:
    int ignored_ = 0;
};

}  // namespace toolkit
