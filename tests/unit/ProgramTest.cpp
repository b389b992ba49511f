// The one error path: whatever ends a program early is reported once, as a
// line on stderr and the back end's error box, with status 1.
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/SyntheticForms.h"
#include "toolkit/Application.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/headless/HeadlessBackend.h"

namespace {

// A form whose Load runs a given step.
class LoadingForm : public toolkit::Form {
public:
    // Keeps the given step to run when the form loads, so each failure kind is raised from inside
    // Load.
    LoadingForm(toolkit::Backend& backend, const toolkit::FormDescription& description, std::function<void()> load)
        : Form(backend, description), load_(std::move(load))
    {
    }

protected:
    void Form_Load() override { load_(); }

private:
    std::function<void()> load_;
};

struct FailureCase {
    const char* what;
    std::function<void()> load;
    // message is the report expected both after the lumaret prefix on stderr and as the only entry
    // in the error box.
    std::string message;
};

class ProgramFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProgramFailure, IsReportedOnceOnStderrAndInTheBoxWithStatusOne)
{
    const FailureCase& c = GetParam();
    testing_support::SyntheticForm synthetic({{40, 40}});
    toolkit::headless::HeadlessBackend backend;
    // Capture starts before runProgram, so the whole report written during the run can be
    // compared.
    testing::internal::CaptureStderr();
    int status = toolkit::runProgram(backend, [&](toolkit::Backend& b) {
        return std::make_unique<LoadingForm>(b, synthetic.description, c.load);
    });
    std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    // One line and one box entry show the failure was reported once; Load fails before the window
    // appears, so nothing was shown.
    EXPECT_EQ(stderrText, "lumaret: " + c.message + "\n");
    EXPECT_EQ(backend.errors(), std::vector<std::string>{c.message});
    EXPECT_FALSE(backend.shown());
}

// The expected reports put the error number in quotes before its message and add a detail in
// parentheses. std::bad_alloc becomes error 7, other exceptions show what() alone, and anything
// thrown that is no exception shows a fixed text.
INSTANTIATE_TEST_SUITE_P(Kinds, ProgramFailure, testing::Values(
    FailureCase{"a run-time error", [] { toolkit::raiseError(toolkit::ErrorCode::Overflow); },
                "Run-time error '6': Overflow"},
    FailureCase{"a run-time error with a detail",
                [] { toolkit::raiseError(toolkit::ErrorCode::InvalidCall, "no control named X"); },
                "Run-time error '5': Invalid procedure call or argument (no control named X)"},
    // A detail that repeats the message is not shown twice.
    FailureCase{"out of memory as reported by a library",
                [] { toolkit::raiseError(toolkit::ErrorCode::OutOfMemory, "Out of memory"); },
                "Run-time error '7': Out of memory"},
    FailureCase{"an allocation that failed", [] { throw std::bad_alloc(); }, "Run-time error '7': Out of memory"},
    FailureCase{"another exception", [] { throw std::runtime_error("cannot open a display"); },
                "cannot open a display"},
    FailureCase{"something that is no exception", [] { throw 42; }, "unknown failure"}));

TEST(Program, ABackEndThatCannotStartIsReportedOnStderrAlone)
{
    testing::internal::CaptureStderr();
    // This overload gets its back end from a factory that throws, so there is no error box, and
    // the form factory must never be called.
    int status = toolkit::runProgram(
        []() -> std::unique_ptr<toolkit::Backend> { throw std::runtime_error("cannot open a display (DISPLAY is not set)"); },
        [](toolkit::Backend&) -> std::unique_ptr<toolkit::Form> {
            ADD_FAILURE() << "no form without a back end";
            return nullptr;
        });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lumaret: cannot open a display (DISPLAY is not set)\n");
}

TEST(Program, AnErrorInATickIsReportedOverTheShownWindow)
{
    testing_support::SyntheticForm synthetic({{40, 40}});
    toolkit::headless::HeadlessBackend backend;
    testing::internal::CaptureStderr();
    int status = toolkit::runProgram(backend, [&](toolkit::Backend& b) {
        auto form = std::make_unique<toolkit::Form>(b, synthetic.description);
        // The raise comes from the timer handler; shown() being true below means the window was up
        // before the error was reported.
        form->timer("Timer1").onTimer = [] { toolkit::raiseError(toolkit::ErrorCode::SubscriptOutOfRange); };
        return form;
    });
    // The captured text is discarded here; the stderr format is checked by the ProgramFailure
    // cases.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(backend.shown());
    EXPECT_EQ(backend.errors(), std::vector<std::string>{"Run-time error '9': Subscript out of range"});
}

TEST(Program, EndInLoadEndsWithStatusZeroAndNothingShown)
{
    testing_support::SyntheticForm synthetic({{40, 40}});
    toolkit::headless::HeadlessBackend backend;
    int status = toolkit::runProgram(backend, [&](toolkit::Backend& b) {
        // End() from Load stops the program normally: status 0, no report and no window.
        return std::make_unique<LoadingForm>(b, synthetic.description, [] { toolkit::End(); });
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(backend.shown());
    EXPECT_TRUE(backend.errors().empty());
}

}  // namespace
