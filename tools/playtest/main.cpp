/*
 * Reads the command line, builds a script from a file or standard input and plays it with a
 * driver. The option callbacks fill the driver's options and the script's name, which the final
 * callback then uses.
 */
#include <iostream>
#include <iterator>

#include "app/command_line.h"
#include "base/text.h"
#include "playtest/driver.h"
#include "playtest/script.h"

using namespace bonko;
using namespace bonko::playtest;

namespace {

template <class T>
T Required(const std::optional<T>& parsed, const char* complaint)
{
    // Turns a value that did not parse into a usage error with the given complaint.
    if (!parsed)
        throw UsageError(complaint);
    return *parsed;
}

Script ReadScript(const std::string& file)
{
    try {
        return file == "-" ? Script(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin")
                           : Script(ReadFile(file), file);
    } catch (const std::system_error& error) {
        // A file that cannot be read is reported as wrong usage, like a bad option.
        throw UsageError(error.what());
    }
}

}

int main(int argc, char** argv)
{
    DriverOptions options;
    std::string scriptFile;

    CommandLine commandLine("bonko-playtest", "Plays Bonko from a script; see docs/playtest.md.", options.launch);
    commandLine.AddOption("--seed", "N", "Seeds the game and the monkey", [&](const std::string& text) {
        options.seed = Required(ParseNumber<std::uint64_t>(text), "--seed: expected a whole number");
    });
    commandLine.AddOption(
        "--now", "DATE", "The calendar at launch (2030-01-15 12:00:00)", [&](const std::string& text) {
            options.now =
                Required(DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss"), "--now: expected YYYY-MM-DD HH:MM:SS");
        });
    commandLine.AddOption("--audio-out", "FILE", "Record the sound as a WAV file",
                          [&](const std::string& text) { options.audioFile = text; });
    commandLine.AddFlag("--draw", "Draw every frame", options.draw);
    commandLine.AddOption("script", "FILE", "The script, or - for standard input",
                          [&](const std::string& text) { scriptFile = text; });

    return commandLine.Run(argc, argv, [&] {
        // Read before the driver exists, so an unreadable script fails without launching the game.
        const Script script = ReadScript(scriptFile);
        Driver driver(options);
        script.Run(driver);
        // The driver's destructor neither checks the log nor ends the audio take, so a run that
        // got this far has to quit explicitly.
        driver.Quit();
    });
}
