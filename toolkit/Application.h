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

using BackendFactory = std::function<std::unique_ptr<Backend>()>;
using FormFactory = std::function<std::unique_ptr<Form>(Backend&)>;

// The whole life of a program: make the back end, load the start-up form
// (controls created, pictures checked and measured), raise Load, then show the window
// and run the loop. Returns the exit status: 0 at program end or when the
// window is closed, 1 after any failure. A failure is reported in one
// place: a line on stderr, and the back end's error box where there is a
// back end to show it. Nothing escapes, not even an exception the toolkit
// does not know.
int runProgram(const BackendFactory& makeBackend, const FormFactory& loadStartupForm);

// The same with a back end that the caller keeps.
int runProgram(Backend& backend, const FormFactory& loadStartupForm);

}  // namespace toolkit
