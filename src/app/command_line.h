#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/launch.h"

namespace CLI {
class App;
}

namespace bonko {

/// The options and the error handling that the game and its tools share.
class CommandLine {
public:
    /// Offers --help, --version and an option for each field of `launch`.
    CommandLine(std::string program, std::string description, LaunchOptions& launch);
    ~CommandLine();

    /// A name without dashes is a required argument.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   const std::function<void(const std::string&)>& take);
    /// One without help is left out of --help: it is for the program's own use.
    void AddFlag(const std::string& name, const std::string& help, bool& flag);

    /// Reads the arguments and runs `body`, and gives the exit status. Whatever goes wrong becomes one line on the
    /// terminal and status 2 (bad usage) or 1.
    int Run(int argc, char** argv, const std::function<void()>& body);

private:
    std::unique_ptr<CLI::App> parser;
};

}
