/*
 * Runs the program on the platform backend with a Form1 made for that backend.
 */
#include <memory>

#include "toolkit/Application.h"
#include "toolkit/PlatformBackend.h"
#include "window/Form1.h"

int main()
{
    return toolkit::runProgram(toolkit::makePlatformBackend,
                               [](toolkit::Backend& backend) { return std::make_unique<Form1>(backend); });
}
