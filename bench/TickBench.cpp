// Costs of the card's own work, away from any display: one slideshow tick
// (which must stay far below the 15.6 ms between ticks) and the start-up
// tables.
#include <memory>

#include <benchmark/benchmark.h>

#include "toolkit/headless/HeadlessBackend.h"
#include "window/Form1.h"
#include "window/Module1.h"

namespace {

void slideshowTick(benchmark::State& state)
{
    toolkit::headless::HeadlessBackend backend;
    auto module = std::make_unique<Module1>();
    Form1 form(backend, *module);
    form.raiseLoad();
    for (auto _ : state) {
        form.Timer1_Timer();
        benchmark::DoNotOptimize(module->ballState);
        form.takeDamage();
    }
}
BENCHMARK(slideshowTick);

void loadTables(benchmark::State& state)
{
    for (auto _ : state) {
        auto module = std::make_unique<Module1>();
        module->LoadTables();
        benchmark::DoNotOptimize(module->tables.countryCount);
    }
}
BENCHMARK(loadTables);

}  // namespace

BENCHMARK_MAIN();
