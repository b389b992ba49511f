/*
 * Turns an error code into the text the user sees and throws it. raiseError builds the standard
 * message, appends a detail that adds something in parentheses, and throws a RuntimeError whose
 * report() puts the code's number in front.
 */
#include "toolkit/RuntimeError.h"

namespace toolkit {

std::string standardMessage(ErrorCode code)
{
    switch (code) {
    case ErrorCode::InvalidCall: return "Invalid procedure call or argument";
    case ErrorCode::Overflow: return "Overflow";
    case ErrorCode::OutOfMemory: return "Out of memory";
    case ErrorCode::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorCode::ControlArrayElementMissing: return "Control array element does not exist";
    case ErrorCode::InvalidPicture: return "Invalid picture";
    case ErrorCode::FontNotFound: return "Font not found";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from another
    // integer.
    return "Application-defined or object-defined error";
}

RuntimeError::RuntimeError(ErrorCode code, const std::string& message)
    : std::runtime_error(message), code_(code)
{
}

std::string RuntimeError::report() const
{
    // With OutOfMemory and detail "x" this reads "Run-time error '7': Out of memory (x)".
    return "Run-time error '" + std::to_string(number()) + "': " + what();
}

void raiseError(ErrorCode code, const std::string& detail)
{
    std::string message = standardMessage(code);
    // A detail that only repeats the message would read "Out of memory
    // (Out of memory)".
    if (!detail.empty() && detail != message)
        message += " (" + detail + ")";
    throw RuntimeError(code, message);
}

}  // namespace toolkit
