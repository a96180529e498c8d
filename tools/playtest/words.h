#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace bonko::playtest {

/// The words of one script line, taken from the front. Whatever is missing or malformed throws a `UsageError`.
class Words {
public:
    /// Splits at blanks outside double quotes, and stops at a `#`.
    explicit Words(std::string_view line);

    bool empty() const { return words.empty(); }
    /// `what` names it in the complaint.
    std::string Take(std::string_view what);
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);
    double TakeNumber(std::string_view what);
    /// Not negative.
    double TakeSeconds();
    double TakeSecondsOr(double fallback) { return empty() ? fallback : TakeSeconds(); }
    /// Everything up to the end, or up to a closing "within SECONDS", joined by blanks.
    std::string TakeText(std::string_view what);
    void ExpectEnd() const;

private:
    std::deque<std::string> words;
};

}
