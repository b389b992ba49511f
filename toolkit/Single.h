#pragma once

#include <cmath>

#include "toolkit/RuntimeError.h"

namespace toolkit {

// 32-bit float arithmetic with every result rounded to the nearest float.
// The build forbids extended precision and contraction, so each operator
// below rounds once; a result that is infinite or not a number raises the
// error the toolkit reports for it.
inline float checkedSingle(float result)
{
    if (std::isnan(result))
        raiseError(ErrorCode::InvalidCall, "invalid floating-point result");
    if (std::isinf(result))
        raiseError(ErrorCode::Overflow);
    return result;
}

inline float addSingle(float a, float b) { return checkedSingle(a + b); }
inline float subSingle(float a, float b) { return checkedSingle(a - b); }
inline float mulSingle(float a, float b) { return checkedSingle(a * b); }
inline float divSingle(float a, float b) { return checkedSingle(a / b); }

}  // namespace toolkit
