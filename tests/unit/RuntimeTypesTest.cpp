/*
 * Checks the runtime value types. Int16 arithmetic raises Overflow outside the 16-bit range, and
 * Single operations round each result to float and raise on infinite or undefined results. Further
 * tests cover BoundedArray indexing within its declared bounds, the ResumeNext trap and the text
 * of a RuntimeError report. Raised errors are checked by comparing what errorOf returns for each
 * callable with an ErrorCode.
 */
#include <cfloat>
#include <climits>

#include <gtest/gtest.h>

#include "support/RuntimeErrors.h"
#include "toolkit/BoundedArray.h"
#include "toolkit/Int16.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/Single.h"

using namespace toolkit;

using testing_support::errorOf;

TEST(Int16, ArithmeticInsideTheRangeIsExact)
{
    EXPECT_EQ((Int16(32766) + Int16(1)).value(), 32767);
    EXPECT_EQ((Int16(-32767) - Int16(1)).value(), -32768);
    // 181 squared is 32761, just under the limit; 182 times 181 below is 32942 and overflows.
    EXPECT_EQ((Int16(181) * Int16(181)).value(), 32761);
    EXPECT_EQ((Int16(18) - 1).value(), 17);
    EXPECT_LT(Int16(-1), Int16(0));
}

TEST(Int16, LeavingTheRangeRaisesOverflow)
{
    struct Case {
        const char* what;
        long (*op)();
    };
    // Negating -32768 and converting 32768L leave the range just as addition does; each case runs
    // inside a lambda so errorOf sees the raise.
    const Case cases[] = {
        {"max + 1", [] { return long(Int16(32767) + Int16(1)); }},
        {"min - 1", [] { return long(Int16(-32768) - Int16(1)); }},
        {"negate min", [] { return long(-Int16(-32768)); }},
        {"product", [] { return long(Int16(182) * Int16(181)); }},
        {"assign 32768", [] { return long(Int16(32768L)); }},
        {"assign -32769", [] { return long(Int16(-32769L)); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.op), ErrorCode::Overflow) << c.what;
}

TEST(Single, EachOperationRoundsToFloat)
{
    // 16777216 + 1 is not representable in a float: the sum rounds back.
    EXPECT_EQ(addSingle(16777216.0f, 1.0f), 16777216.0f);
    // 0.1f + 0.2f rounded once to float differs from the double sum.
    EXPECT_EQ(addSingle(0.1f, 0.2f), 0.1f + 0.2f);
    EXPECT_NE(static_cast<double>(addSingle(0.1f, 0.2f)), 0.1 + 0.2);
    EXPECT_EQ(subSingle(15195.0f, 6400.0f), 8795.0f);
    // 15105 divided by 0.99375 is 15200, since 15200 times 0.99375 is 15105.
    EXPECT_EQ(divSingle(15105.0f, 0.99375f), 15200.0f);
}

TEST(Single, InvalidOrOverflowingResultsRaise)
{
    // Results beyond FLT_MAX and a nonzero value divided by zero give Overflow; 0/0 has no defined
    // value and gives InvalidCall.
    EXPECT_EQ(errorOf([] { return addSingle(FLT_MAX, FLT_MAX); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { return mulSingle(-FLT_MAX, 2.0f); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { return divSingle(1.0f, 0.0f); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { return divSingle(0.0f, 0.0f); }), ErrorCode::InvalidCall);
}

TEST(BoundedArray, IndexesWithinTheDeclaredBounds)
{
    BoundedArray<int> months(0, 12);
    months(0) = 7;
    months(12) = 9;
    months(Int16(5)) = 3;
    EXPECT_EQ(months(0), 7);
    EXPECT_EQ(months(12), 9);
    EXPECT_EQ(months(5), 3);
    EXPECT_EQ(months.lower(), 0);
    EXPECT_EQ(months.upper(), 12);
}

TEST(BoundedArray, OutsideTheBoundsRaisesTheSubscriptError)
{
    BoundedArray<int> days(1, 7);
    // Indices just outside each bound, a negative one and LONG_MIN all raise the subscript error.
    for (long index : {0L, 8L, -1L, 32767L, LONG_MIN})
        EXPECT_EQ(errorOf([&] { return days(index); }), ErrorCode::SubscriptOutOfRange) << index;
}

TEST(ResumeNext, SkipsOnlyTheFailingStepAndGoesOn)
{
    std::vector<int> ran;
    ResumeNext trap;
    trap([&] { ran.push_back(1); });
    // The failing step stops at the raise, so 99 is never pushed; the next step still runs, and
    // the trap counts one ignored error.
    trap([&] {
        raiseError(ErrorCode::Overflow);
        ran.push_back(99);
    });
    trap([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(trap.ignored(), 1);
}

TEST(ResumeNext, LetsEverythingButRunTimeErrorsThrough)
{
    ResumeNext trap;
    struct Other {};
    EXPECT_THROW(
        {
            try {
                // Other is not a run-time error, so it leaves the trap, reaches this handler and
                // is thrown on to EXPECT_THROW.
                trap([] { throw Other{}; });
            } catch (const Other&) {
                throw;
            }
        },
        Other);
}

TEST(RuntimeError, ReportCarriesNumberAndMessage)
{
    try {
        raiseError(ErrorCode::SubscriptOutOfRange);
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), 9);
        EXPECT_EQ(error.report(), "Run-time error '9': Subscript out of range");
    }
}
