#include "toolkit/Application.h"

#include <cstdio>

#include "toolkit/RuntimeError.h"

namespace toolkit {

void End()
{
    throw ProgramEnd{};
}

int runProgram(Backend& backend, const FormFactory& loadStartupForm)
{
    try {
        std::unique_ptr<Form> form = loadStartupForm(backend);
        form->raiseLoad();
        backend.run(*form);
    } catch (const ProgramEnd&) {
    } catch (const RuntimeError& error) {
        backend.reportError(error.report());
        return 1;
    }
    // The program opens no files of its own; flushing the standard streams
    // is all that closing them takes.
    std::fflush(nullptr);
    return 0;
}

}  // namespace toolkit
