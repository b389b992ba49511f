#pragma once

#include <functional>
#include <memory>

#include "toolkit/Backend.h"
#include "toolkit/Form.h"

namespace toolkit {

// Thrown by End() and caught only by runProgram, so that program end passes
// through every handler and every error trap untouched.
struct ProgramEnd {};

// Program end: nothing runs after it; the process exits with status 0.
[[noreturn]] void End();

using FormFactory = std::function<std::unique_ptr<Form>(Backend&)>;

// The whole life of a program: load the start-up form (controls created,
// pictures decoded), raise Load, then show the window and run the loop.
// Returns the exit status: 0 at program end or when the window is closed,
// 1 after a run-time error, which the back end has shown to the user.
int runProgram(Backend& backend, const FormFactory& loadStartupForm);

}  // namespace toolkit
