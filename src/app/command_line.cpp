/*
 * Wraps a CLI11 parser whose options write straight into the caller's variables. Construction
 * registers the shared options, a program may then add its own, and Run parses before it calls the
 * body, so the body sees the values filled in. Exceptions from option callbacks and from the body
 * both end in Run, which turns them into an exit status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "base/text.h"
#include "engine/platform/device.h"

namespace bonko {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

IVec2 ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Split(text, 'x');
    // Anything but two parts counts as 0 pixels, as does a part that is not a number, so one range
    // check rejects them all. "540x960" gives 540 and 960; "540" alone gives 0, which is below 64.
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < kSmallestSide || pixels > kLargestSide)
            throw UsageError(
                fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
        return pixels;
    };
    return {side(0), side(1)};
}

}

// The callbacks hold `launch` by reference, so it must outlive the call to Run.
CommandLine::CommandLine(std::string program, std::string description, LaunchOptions& launch)
    : parser(std::make_unique<CLI::App>(std::move(description), std::move(program)))
{
    parser->set_version_flag("--version", fmt::format("{} {}", Device::productName(), Device::version()));
    AddOption("--data-dir", "DIR", "Where the save and the log live",
              [&launch](const std::string& text) { launch.dataFolder = text; });
    AddOption("--settings", "FILE", "JSON to lay over the default settings",
              [&launch](const std::string& text) { launch.settingsFile = text; });
    AddOption("--size", "WxH", "The window's size (540x960)",
              [&launch](const std::string& text) { launch.windowSize = ParseSize(text); });
    AddOption("--scene", "NAME", "Boot into this scene in place of the home",
              [&launch](const std::string& text) { launch.scene = text; });
    AddFlag("--verbose", "Copy the log to the terminal", launch.verbose);
}

// Defined here because the header only declares CLI::App, and the unique_ptr needs the complete
// type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            const std::function<void(const std::string&)>& take)
{
    parser->add_option_function<std::string>(name, take, help)->type_name(valueName)->required(!name.starts_with('-'));
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& flag)
{
    CLI::Option* option = parser->add_flag(name, flag, help);
    // CLI11 leaves the options of a group with an empty name out of its help text.
    if (help.empty())
        option->group("");
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& body)
{
    const auto report = [this](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", parser->get_name(), error.what());
        return status;
    };
    // The order of the handlers matters. CLI11 derives Success from ParseError, so it must be
    // caught first, or --help would be reported as bad usage. The std::exception handler comes
    // last because it would also take a UsageError and give status 1 in place of 2.
    try {
        parser->parse(argc, argv);
        body();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return parser->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return report(error, kBadUsage);
    } catch (const UsageError& error) {
        return report(error, kBadUsage);
    } catch (const std::exception& error) {
        return report(error, kFailed);
    }
}

}
