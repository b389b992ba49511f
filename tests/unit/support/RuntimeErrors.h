#pragma once

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "toolkit/RuntimeError.h"

namespace toolkit {

// A failed comparison shows the error's number and message.
inline void PrintTo(ErrorCode code, std::ostream* out)
{
    *out << static_cast<int>(code) << " (" << standardMessage(code) << ")";
}

}  // namespace toolkit

namespace testing_support {

// The run-time error that a step raises, or none. Any other exception
// passes through and fails the test on its own.
template <class Step>
std::optional<toolkit::ErrorCode> errorOf(Step&& step)
{
    try {
        step();
    } catch (const toolkit::RuntimeError& error) {
        return error.code();
    }
    return std::nullopt;
}

}  // namespace testing_support
