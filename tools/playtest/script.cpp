/*
 * Parses a script into labelled commands in one pass, then runs them in order against a driver.
 * Both stages put the line's label before an error's text, and the first error ends the stage.
 */
#include "playtest/script.h"

#include "base/text.h"
#include "playtest/driver.h"

namespace bonko::playtest {

Script::Script(std::string_view text, const std::string& source)
{
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        const std::string label = fmt::format("{}:{}: {}", source, ++number, Trim(line));
        try {
            if (Words words(line); !words.empty())
                lines.push_back({label, ParseCommand(words)});
        } catch (const UsageError& error) {
            throw UsageError(label + ": " + error.what());
        }
    }
}

void Script::Run(Driver& driver) const
{
    for (const Line& line : lines) {
        try {
            line.command(driver);
            // Checked before the next command starts, so what it throws carries the label of the
            // command just run.
            driver.log().ThrowIfErrors();
        } catch (const std::exception& error) {
            throw Failure(line.label + ": " + error.what());
        }
    }
}

}
