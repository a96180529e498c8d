/*
 * Splits a script line into a queue of words that the `Take` methods consume from the front, so
 * whatever a command did not ask for is still there for `ExpectEnd` to reject.
 */
#include "playtest/words.h"

#include "app/launch.h"
#include "base/text.h"

namespace bonko::playtest {

Words::Words(std::string_view line)
{
    bool quoted = false;
    bool inWord = false;
    for (const char letter : line) {
        if (!quoted && letter == '#')
            break;
        if (!quoted && IsBlank({&letter, 1})) {
            inWord = false;
            continue;
        }
        // A quote opens a word too, so `""` gives an empty one, and `a"b c"d` is the single word
        // `ab cd`.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (letter == '"')
            quoted = !quoted;
        else
            words.back() += letter;
    }
    if (quoted)
        throw UsageError("a quote is not closed");
}

std::string Words::Take(std::string_view what)
{
    if (empty())
        throw UsageError(fmt::format("expected {}", what));
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

bool Words::TakeIf(std::string_view word)
{
    if (empty() || words.front() != word)
        return false;
    words.pop_front();
    return true;
}

double Words::TakeNumber(std::string_view what)
{
    const std::string word = Take(what);
    const std::optional<double> number = ParseNumber<double>(word);
    // Text that parses to infinity or to no number at all is turned down as well.
    if (!number || !std::isfinite(*number))
        throw UsageError(fmt::format("expected {}, not \"{}\"", what, word));
    return *number;
}

double Words::TakeSeconds()
{
    const double seconds = TakeNumber("seconds");
    if (seconds < 0)
        throw UsageError("seconds cannot be negative");
    return seconds;
}

std::string Words::TakeText(std::string_view what)
{
    std::string text = Take(what);
    // "within" ends the text only with exactly one word after it: `hello within 5` gives "hello",
    // while `stay within the lines` is taken whole.
    while (!empty() && !(words.size() == 2 && words.front() == "within"))
        text += " " + Take(what);
    return text;
}

void Words::ExpectEnd() const
{
    if (!empty())
        throw UsageError(fmt::format("unexpected \"{}\"", words.front()));
}

}
