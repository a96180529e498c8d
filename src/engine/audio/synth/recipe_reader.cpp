/*
 * Turns a JSON recipe into the `Recipe` that the synthesiser plays, checking numbers against a
 * range as they are read. `ReadRecipe` first joins each layer to the instrument it names, then
 * settles the loop length, and only then lays out the notes, since default note lengths and the
 * number of repeats depend on the loop. Layer fields are looked up through `Fields`, where the
 * layer's own value hides the inherited one. A bad value ends the whole reading through `Fail`.
 */
#include "engine/audio/synth/recipe_reader.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/json.h"
#include "base/random.h"

namespace bonko::synth {
namespace {

struct Range {
    float low, high;
};

constexpr float kLongestSeconds = 120;
constexpr Range kSeconds{0, kLongestSeconds};
// Unlike `kSeconds` this leaves out 0. `Arrange` moves on by a score's duration, so a duration of
// 0 would keep it looping for ever.
constexpr Range kSpan{0.001f, kLongestSeconds};
constexpr Range kHertz{10, 20000};
constexpr Range kSemitones{-72, 72};
constexpr Range kUnit{0, 1};
constexpr Range kFactor{0, 40};

constexpr float kDefaultPitch = 440;
constexpr float kDefaultLength = 0.2f;
constexpr float kDefaultStep = 0.125f;

/// The two resonances, in Hz, of a small creature's mouth.
struct Vowel {
    char letter;
    float first, second;
};
constexpr Vowel kVowels[] = {{'a', 1000, 1600}, {'e', 650, 2400}, {'i', 380, 3000},
                             {'o', 600, 1050},  {'u', 400, 900},  {'m', 260, 520}};

float ReadNumber(const Json& json, Range range)
{
    const float value = json.As<float>();
    if (value < range.low || value > range.high)
        json.Fail(fmt::format("must be from {} to {}", range.low, range.high));
    return value;
}

// The fallback is not checked against the range: a missing `loop` gives 0, which `kSpan` would
// refuse, and that means no loop.
float ReadNumber(const Json& json, Range range, float fallback)
{
    return json ? ReadNumber(json, range) : fallback;
}

Contour ReadContour(const Json& json, Range range, Contour fallback = {})
{
    if (!json)
        return fallback;
    Contour contour;
    for (const Json& point : json.IsArray() ? json.Items() : std::vector{json})
        contour.points.push_back(ReadNumber(point, range));
    return contour;
}

// Points go from Hz to log2, so the middle of a sweep from 100 to 400 Hz is 200 Hz, not 250. The
// lower limit of 10 Hz keeps the logarithm finite.
Contour ReadSweep(const Json& json)
{
    Contour sweep = ReadContour(json, kHertz);
    for (float& point : sweep.points)
        point = std::log2(point);
    return sweep;
}

Wobble ReadWobble(const Json& json, Range depth)
{
    return json ? Wobble{ReadNumber(json[0], {0, 200}), ReadNumber(json[1], depth)} : Wobble{};
}

Partial ReadPartial(const Json& json)
{
    return {ReadNumber(json[0], {0.1f, 40}), ReadNumber(json[1], kFactor), ReadNumber(json[2], kSeconds, 0)};
}

float ReadPitch(const Json& json)
{
    if (!json.IsString())
        return ReadNumber(json, kHertz, kDefaultPitch);
    const std::optional<float> frequency = NoteFrequency(json.As<std::string>());
    if (!frequency)
        json.Fail("expected Hz or a note such as \"F#4\"");
    // A named note needs no check against `kHertz`: names run from Cb0, about 15.4 Hz, to B#9,
    // about 16744 Hz.
    return *frequency;
}

// Adds one point per letter to both formants, which keeps them in step: "ai" moves the first from
// 1000 to 380 Hz while the second goes from 1600 to 3000.
void ReadVowels(const Json& json, Instrument& instrument)
{
    for (const char letter : json.Or("")) {
        const Vowel* vowel = std::ranges::find(kVowels, letter, &Vowel::letter);
        if (vowel == std::end(kVowels))
            json.Fail("expected only the letters a, e, i, o, u and m");
        instrument.firstFormant.points.push_back(std::log2(vowel->first));
        instrument.secondFormant.points.push_back(std::log2(vowel->second));
    }
}

/// A layer's own fields, with those of the instrument that it names behind them.
struct Fields {
    Json own, inherited;

    // Values are replaced whole, not merged: a layer with its own `partials` gets none of the
    // instrument's.
    Json operator[](std::string_view key) const { return own[key] || !inherited[key] ? own[key] : inherited[key]; }
};

Fields ReadFields(const Json& layer, const Json& instruments)
{
    Fields fields{layer, {}};
    if (const Json name = layer["instrument"]) {
        fields.inherited = instruments[name.As<std::string>()];
        if (!fields.inherited)
            name.Fail("there is no such instrument");
    }
    // An instrument may hold the same fields as a layer, notes and pitch included, so it can bring
    // its own tune.
    for (const Json& json : {fields.own, fields.inherited})
        json.AllowOnly({"instrument", "wave",    "partials", "fm",       "breath",  "drive",     "attack",
                        "decay",      "sustain", "release",  "volume",   "tremolo", "slide",     "slideTime",
                        "vibrato",    "lowpass", "highpass", "bandpass", "vowels",  "resonance", "pitch",
                        "start",      "length",  "notes",    "step",     "gate",    "transpose", "scatter"});
    return fields;
}

Instrument ReadInstrument(const Fields& fields)
{
    Instrument in;
    if (const Json wave = fields["wave"])
        in.wave = wave.AsOneOf<Wave>({{"sine", Wave::Sine},
                                      {"triangle", Wave::Triangle},
                                      {"square", Wave::Square},
                                      {"saw", Wave::Saw},
                                      {"noise", Wave::Noise}});
    if (const Json partials = fields["partials"]) {
        in.partials.clear();
        for (const Json& partial : partials.Items())
            in.partials.push_back(ReadPartial(partial));
    }
    if (const Json fm = fields["fm"])
        in.modulator = ReadPartial(fm);
    in.breath = ReadNumber(fields["breath"], kFactor, in.breath);
    in.drive = ReadNumber(fields["drive"], kFactor, in.drive);

    in.attack = ReadNumber(fields["attack"], kSpan, in.attack);
    in.decay = ReadNumber(fields["decay"], kSeconds, in.decay);
    in.sustain = ReadNumber(fields["sustain"], kUnit, in.sustain);
    in.release = ReadNumber(fields["release"], kSpan, in.release);
    in.volume = ReadContour(fields["volume"], kFactor, in.volume);
    in.tremolo = ReadWobble(fields["tremolo"], kUnit);

    in.slide = ReadContour(fields["slide"], kSemitones);
    in.slideTime = ReadNumber(fields["slideTime"], kSeconds, in.slideTime);
    in.vibrato = ReadWobble(fields["vibrato"], {0, 24});

    in.lowpass = ReadSweep(fields["lowpass"]);
    in.highpass = ReadSweep(fields["highpass"]);
    in.bandpass = ReadSweep(fields["bandpass"]);
    in.resonance = ReadNumber(fields["resonance"], {0.3f, 40}, in.resonance);
    ReadVowels(fields["vowels"], in);
    return in;
}

Score ReadNotes(const Json& json, double step, float pitch)
{
    std::string text;
    for (const Json& line : json.IsArray() ? json.Items() : std::vector{json})
        text += line.As<std::string>() + ' ';
    try {
        Score score = ParseScore(text, step, pitch);
        if (score.duration < kSpan.low || score.duration > kSpan.high)
            json.Fail(fmt::format("must last from {} to {} seconds", kSpan.low, kSpan.high));
        return score;
    } catch (const std::invalid_argument& problem) {
        json.Fail(problem.what());
    }
}

/// Copies of `note` strewn over a time, a little uneven in pitch and level: bubbles, crumbs, sparks.
Score ReadScatter(const Json& json, const Note& note)
{
    json.AllowOnly({"count", "over", "spread", "fade"});
    const float count = std::floor(ReadNumber(json["count"], {1, 1000}));
    const float over = ReadNumber(json["over"], kSpan);
    const float spread = ReadNumber(json["spread"], {0, 36}, 0);
    const float fade = ReadNumber(json["fade"], kUnit, 0);

    // Seeding from the recipe's own values makes the same recipe scatter the same way every time.
    // The draws below are taken in the order position, pitch, level, and another order would
    // change the sound.
    RandomGenerator random(static_cast<std::uint64_t>(count * note.frequency));
    Score score{.notes = {}, .duration = over};
    for (float slot = 0; slot < count; ++slot) {
        // Each copy falls at random within its own slot, which keeps them from bunching up: of 4
        // copies, slot 1 with a draw of 0.5 lands at 0.375 of the time.
        const float progress = (slot + random.Value()) / count;
        const float frequency = note.frequency * std::exp2(std::round(random.Range(-spread, spread)) / 12);
        const float level = random.Range(0.5f, 1.0f) * (1 - fade * progress);
        score.notes.push_back({progress * over, note.length, frequency, level});
    }
    return score;
}

/// What a layer plays, from time 0 and once through.
Score ReadScore(const Fields& fields, float step, float loopLength)
{
    const float pitch = ReadPitch(fields["pitch"]);
    // In a loop a note without a length is held for the whole loop. Scattered copies are left out
    // of this and stay at the short default.
    const bool drone = loopLength > 0 && !fields["scatter"];
    const Note single{0, ReadNumber(fields["length"], kSpan, drone ? loopLength : kDefaultLength), pitch};
    // The single note's score lasts at least as long as the loop, so `Arrange` plays it once per
    // loop. A scatter keeps its own duration and is repeated to fill the loop.
    if (!fields["notes"])
        return fields["scatter"] ? ReadScatter(fields["scatter"], single)
                                 : Score{{single}, std::max(single.length, loopLength)};

    Score score = ReadNotes(fields["notes"], ReadNumber(fields["step"], kSpan, step), pitch);
    const float gate = ReadNumber(fields["gate"], {0.01f, 16}, 1);
    for (Note& note : score.notes)
        note.length = fields["length"] ? single.length : note.length * gate;
    return score;
}

/// Lays the score out in the sound: shifted, transposed, and repeated until a loop is full.
std::vector<Note> Arrange(const Score& score, const Fields& fields, double loopLength)
{
    // Adding up passes can end a hair short of the loop's length, and without this margin one more
    // pass would begin there.
    constexpr double kRounding = 0.001;
    const float start = ReadNumber(fields["start"], kSeconds, 0);
    const float transposition = std::exp2(ReadNumber(fields["transpose"], kSemitones, 0) / 12);
    const double end = loopLength > 0 ? loopLength - kRounding : score.duration;

    std::vector<Note> notes;
    // A loop of 1.2 s with a score of 0.5 s gets passes at 0, 0.5 and 1, and late notes of the
    // last pass are dropped. `start` is added after that test, so it may push a note past the
    // loop's end, where the mix wraps it round.
    for (double pass = 0; pass < end; pass += score.duration)
        for (const Note& note : score.notes)
            if (pass + note.start <= end)
                notes.push_back({start + pass + note.start, note.length, note.frequency * transposition, note.level});
    return notes;
}

Echo ReadEcho(const Json& json)
{
    if (!json)
        return {};
    json.AllowOnly({"delay", "level", "feedback"});
    // `AddWithEchoes` repeats until the level drops below 0.01, so the feedback must stay under 1:
    // at level 1 and feedback 0.9 there are 44 repeats.
    return {ReadNumber(json["delay"], {0.001f, 2}), ReadNumber(json["level"], kUnit),
            ReadNumber(json["feedback"], {0, 0.9f}, 0)};
}

}

Recipe ReadRecipe(const Json& json, const Json& instruments)
{
    json.AllowOnly({"layers", "step", "loop", "echo", "gain", "group"});
    if (json["layers"].Items().empty())
        json["layers"].Fail("a sound needs at least one layer");
    const float step = ReadNumber(json["step"], kSpan, kDefaultStep);
    const Json loop = json["loop"];
    const float givenLoopLength = loop.IsBool() ? 0 : ReadNumber(loop, kSpan, 0);

    Recipe recipe{{}, givenLoopLength, ReadEcho(json["echo"]), ReadNumber(json["gain"], {-40, 12}, 0)};
    std::vector<Fields> layers;
    for (const Json& layer : json["layers"].Items())
        layers.push_back(ReadFields(layer, instruments));
    // `loop: true` takes the length of the longest layer's score. It is measured with a loop
    // length of 0, as the real one is not known yet, so a note without a length counts as 0.2 s. A
    // layer's `start` is not counted.
    if (loop.IsBool() && loop.As<bool>())
        for (const Fields& fields : layers)
            recipe.loopLength = std::max(recipe.loopLength, ReadScore(fields, step, 0).duration);

    for (const Fields& fields : layers) {
        const Score score = ReadScore(fields, step, static_cast<float>(recipe.loopLength));
        recipe.layers.push_back({ReadInstrument(fields), Arrange(score, fields, recipe.loopLength)});
    }
    return recipe;
}

}
