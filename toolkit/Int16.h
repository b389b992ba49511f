#pragma once

#include <compare>
#include <cstdint>

#include "toolkit/RuntimeError.h"

namespace toolkit {

// A 16-bit signed integer whose arithmetic raises the overflow error instead
// of wrapping. Every counter, index and state of the program is one.
class Int16 {
public:
    constexpr Int16() = default;

    // Implicit so that `ballIndex = 0` reads naturally; a value outside the
    // range raises overflow, exactly as an assignment would.
    constexpr Int16(long value) : value_(narrow(value)) {}

    constexpr std::int16_t value() const { return value_; }
    constexpr explicit operator long() const { return value_; }

    // Exact for every 16-bit value.
    constexpr float toSingle() const { return static_cast<float>(value_); }

    friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(long(a.value_) + b.value_); }
    friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(long(a.value_) - b.value_); }
    friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(long(a.value_) * b.value_); }
    constexpr Int16 operator-() const { return Int16(-long(value_)); }

    friend constexpr bool operator==(Int16 a, Int16 b) = default;
    friend constexpr auto operator<=>(Int16 a, Int16 b) = default;

private:
    static constexpr std::int16_t narrow(long value)
    {
        if (value < INT16_MIN || value > INT16_MAX)
            raiseError(ErrorCode::Overflow);
        return static_cast<std::int16_t>(value);
    }

    std::int16_t value_ = 0;
};

}  // namespace toolkit
