// lumaret-probe: runs the card's logic without a display and prints what
// it did, so that builds for different platforms can be compared.
//   lumaret-probe trace N   Load, then N ticks of Timer1, one line a tick
//   lumaret-probe tables    every element of the tables after LoadTables
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "probe/LoadedCard.h"
#include "tables/TablesDump.h"
#include "toolkit/RuntimeError.h"
#include "window/Module1.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: lumaret-probe trace N | lumaret-probe tables\n");
    return 2;
}

int trace(long ticks)
{
    LoadedCard card;
    for (long tick = 1; tick <= ticks; ++tick) {
        card.form->Timer1_Timer();
        const toolkit::PictureBox& shown = card.form->picball.Item(card.module->ballIndex);
        std::printf("%ld,%d,%d,%.9g,%.9g\n", tick, card.module->ballIndex.value(), card.module->ballState.value(),
                    static_cast<double>(shown.Left()), static_cast<double>(shown.Top()));
    }
    return 0;
}

int tables()
{
    auto module = std::make_unique<Module1>();
    module->LoadTables();
    dumpTables(module->tables, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    std::string command = argv[1];
    try {
        if (command == "trace" && argc == 3) {
            // strtol takes "" as 0 and saturates a number that does not fit;
            // both are mistakes in the command line, not tick counts.
            char* end = nullptr;
            errno = 0;
            long ticks = std::strtol(argv[2], &end, 10);
            if (end == argv[2] || *end != '\0' || errno == ERANGE || ticks < 0)
                return usage();
            return trace(ticks);
        }
        if (command == "tables" && argc == 2)
            return tables();
    } catch (const toolkit::RuntimeError& error) {
        std::fprintf(stderr, "%s\n", error.report().c_str());
        return 1;
    }
    return usage();
}
