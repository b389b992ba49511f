#include "toolkit/Application.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "toolkit/EventLoop.h"
#include "toolkit/RuntimeError.h"

namespace toolkit {

namespace {

// The message for whatever ended the program; the toolkit's own errors
// carry their number.
std::string messageOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeError& error) {
        return error.report();
    } catch (const std::bad_alloc&) {
        return RuntimeError(ErrorCode::OutOfMemory, standardMessage(ErrorCode::OutOfMemory)).report();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

int reportFailure(Backend* backend, std::exception_ptr failure)
{
    std::string message = messageOf(failure);
    std::fprintf(stderr, "lumaret: %s\n", message.c_str());
    std::fflush(stderr);
    if (backend) {
        try {
            backend->showErrorBox(message);
        } catch (...) {
            // The line on stderr has said it already.
        }
    }
    return 1;
}

int run(Backend* given, const BackendFactory& makeBackend, const FormFactory& loadStartupForm)
{
    std::unique_ptr<Backend> owned;
    Backend* backend = given;
    try {
        if (!backend) {
            owned = makeBackend();
            backend = owned.get();
        }
        // The form, and everything of the program that it owns, goes
        // before the back end whose pictures it holds.
        std::unique_ptr<Form> form = loadStartupForm(*backend);
        form->raiseLoad();
        EventLoop loop(*backend, *form);
        loop.run();
    } catch (const ProgramEnd&) {
    } catch (...) {
        return reportFailure(backend, std::current_exception());
    }
    // The program opens no files of its own; flushing the standard streams
    // is all that closing them takes.
    std::fflush(nullptr);
    return 0;
}

}  // namespace

void End()
{
    throw ProgramEnd{};
}

int runProgram(const BackendFactory& makeBackend, const FormFactory& loadStartupForm)
{
    return run(nullptr, makeBackend, loadStartupForm);
}

int runProgram(Backend& backend, const FormFactory& loadStartupForm)
{
    return run(&backend, {}, loadStartupForm);
}

}  // namespace toolkit
