/*
 * Times the save at two moments: writing a value four levels deep, and opening a save that holds a
 * year of history. Both work in a ScratchSave, which points the data folder at a temporary one and
 * shuts the application down at the end.
 */
#include "save/save_game.h"
#include "scratch_save.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

constexpr int kDaysOfHistory = 365;

/// With the writer running, as in the game.
void SaveSetLongThroughFourLevels(benchmark::State& state)
{
    const ScratchSave save;
    std::int64_t amount = 0;
    for (auto _ : state)
        SaveGame::Default()["inventory"]["singleton"]["coin"]["amount"].SetLong(++amount);
    state.SetLabel("budget 1 us");
}
BENCHMARK(SaveSetLongThroughFourLevels);

SGNode DayOfHistory(int day)
{
    // Day 0 is 1 January 2030 and day 364 is 31 December. Writing and reading share this function,
    // so their keys agree.
    return SaveGame::Default()["userEventHistory"][DateTime(2030, 1, 1).AddDays(day).ToString(DateTime::kDatePattern)];
}

/// From the login to the first value of the latest day.
void SaveOpenWithAYearOfHistory(benchmark::State& state)
{
    const ScratchSave save;
    for (int day = 0; day < kDaysOfHistory; ++day) {
        for (const char* event : {"online", "plus_coin", "minus_coin", "eat", "play_mini_game"})
            DayOfHistory(day)[event].SetLong(day);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Closes the save with the clock stopped, so the read below has to open it again.
        SaveGame::Logout();
        state.ResumeTiming();
        benchmark::DoNotOptimize(DayOfHistory(kDaysOfHistory - 1)["online"].GetLong());
    }
    state.SetLabel("budget 5 ms");
}
BENCHMARK(SaveOpenWithAYearOfHistory)->Unit(benchmark::kMillisecond)->Iterations(200);

}
}
