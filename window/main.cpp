#include <memory>

#include "toolkit/Application.h"
#include "toolkit/PlatformBackend.h"
#include "window/Form1.h"
#include "window/Module1.h"

int main()
{
    auto module1 = std::make_unique<Module1>();
    std::unique_ptr<toolkit::Backend> backend = toolkit::makePlatformBackend();
    if (!backend)
        return 1;
    return toolkit::runProgram(*backend, [&](toolkit::Backend& platform) {
        return std::make_unique<Form1>(platform, *module1);
    });
}
