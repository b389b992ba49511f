// Costs of the card's own work, away from any display: one slideshow tick
// (which must stay far below the 15.6 ms between ticks) and the start-up
// tables.
#include <memory>

#include <benchmark/benchmark.h>

#include "probe/LoadedCard.h"
#include "window/Module1.h"

namespace {

void slideshowTick(benchmark::State& state)
{
    LoadedCard card;
    for (auto _ : state) {
        card.form->Timer1_Timer();
        benchmark::DoNotOptimize(card.module->ballState);
        card.form->takeDamage();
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
