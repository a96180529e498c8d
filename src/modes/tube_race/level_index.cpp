/*
 * Holds the level arithmetic as plain functions of their arguments, so it needs no scene or saved
 * state.
 */
#include "modes/tube_race/level_index.h"

#include <charconv>
#include <string>

namespace bonko::TubeRace {
namespace {

constexpr int kFirstLevel = 1;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}

int ActualLevelIndex(int current, int scenesInBuild, int initialLevels)
{
    if (current < kFirstLevel)
        return kFirstLevel;
    const int levels = scenesInBuild - 1;
    if (levels <= 1)
        return kFirstLevel;
    if (current <= levels)
        return current;
    const int period = levels - initialLevels;
    // With no level beyond the initial ones there is nothing to cycle through.
    if (period <= 0)
        return levels;
    // With 11 scenes and 2 initial levels there are 10 levels and a period of 8: level 11 gives 3,
    // 16 gives 8, 17 gives 9, 18 gives 10 and 19 gives 3 again.
    const int rest = current % period;
    return rest > initialLevels ? rest : rest + period;
}

std::optional<int> DebugLevelToLoad(bool permitDebugging, std::string_view text)
{
    if (!permitDebugging)
        return std::nullopt;
    // `from_chars` takes neither leading spaces nor a plus sign, so both are stripped first.
    std::string_view number = Trimmed(text);
    if (number.starts_with('+'))
        number.remove_prefix(1);
    int level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    // Parsing stops at the first non-digit, so the end check is what refuses "12a"; a number too
    // big for int sets `error`.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || level < kFirstLevel)
        return std::nullopt;
    return level;
}

}
