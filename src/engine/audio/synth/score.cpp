/*
 * Reads tunes written as text into timed notes. `ParseScore` splits the text at white space and
 * hands each word to `AppendWord`, which cuts off level and length, turns the names into
 * frequencies and moves the score's duration on, so the duration is also the start of the next
 * word.
 */
#include "engine/audio/synth/score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bonko::synth {
namespace {

constexpr float kA4 = 440;
/// A letter's place in this row is its semitone within the octave.
constexpr std::string_view kScale = "C D EF G A B";

/// Cuts a trailing `mark` and its number off `word`. 1 when there is no such mark; none when the number is bad.
std::optional<float> TakeFactor(std::string_view& word, char mark)
{
    const size_t at = word.find(mark);
    if (at == std::string_view::npos)
        return 1;
    float value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data() + at + 1, last, value);
    word = word.substr(0, at);
    if (error != std::errc{} || end != last || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

bool AppendWord(Score& score, std::string_view word, double step, float pitch)
{
    const std::optional<float> level = TakeFactor(word, '@');
    const std::optional<float> steps = TakeFactor(word, ':');
    if (!level || !steps)
        return false;

    const double start = score.duration;
    score.duration += *steps * step;
    // A rest has moved the time on by now and adds no note.
    if (word == "-")
        return true;
    for (size_t from = 0, to = 0; to != std::string_view::npos; from = to + 1) {
        to = word.find('+', from);
        const std::string_view name = word.substr(from, to - from);
        const std::optional<float> frequency = name == "x" ? pitch : NoteFrequency(name);
        if (!frequency)
            return false;
        score.notes.push_back({start, static_cast<float>(*steps * step), *frequency, *level});
    }
    return true;
}

}

std::optional<float> NoteFrequency(std::string_view name)
{
    // The row has spaces for its black keys, so a space must be refused before it is looked up.
    if (name.size() < 2 || name[0] == ' ' || name.back() < '0' || name.back() > '9')
        return std::nullopt;
    const size_t letter = kScale.find(name[0]);
    const std::string_view accidental = name.substr(1, name.size() - 2);
    const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
    if (letter == std::string_view::npos || (shift == 0 && !accidental.empty()))
        return std::nullopt;

    // C5 is 9 semitones below A5, which gives 440 * 2^(1 - 9/12), about 523.25 Hz.
    const int aboveA = static_cast<int>(letter) + shift - static_cast<int>(kScale.find('A'));
    return kA4 * std::exp2(static_cast<float>(name.back() - '4') + static_cast<float>(aboveA) / 12);
}

Score ParseScore(std::string_view text, double step, float pitch)
{
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        if (word != "|" && !AppendWord(score, word, step, pitch))
            throw std::invalid_argument("cannot read the note \"" + word + "\"");
    return score;
}

}
