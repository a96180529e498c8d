#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "app/log_writer.h"
#include "base/file.h"
#include "engine/core/screen.h"
#include "engine/platform/data_folder_lock.h"

namespace bonko {

/// Something wrong with an option or a file that one names. Programs exit with status 2 on it.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LaunchOptions {
    /// Empty for the player's own.
    Path dataFolder;
    /// Laid over the default settings, unless empty.
    Path settingsFile;
    IVec2 windowSize = Screen::kDefaultWindowSize;
    /// Where the boot leads in place of the home, and without asking for consent, unless empty.
    std::string scene;
    /// Copies the log to the terminal.
    bool verbose = false;
    /// Runs as the game's own copy that warms the rasteriser's cache, on a data folder of its own: see warm_up.h.
    bool warmUp = false;
};

/// One run of the game, from launch to quit. The first frame after construction loads the boot scene.
class Launch {
public:
    /// Throws a `UsageError` for bad options, before the data folder is touched, and something else when that folder
    /// cannot be used.
    explicit Launch(const LaunchOptions& options);
    ~Launch();

private:
    std::optional<DataFolderLock> lock;
    std::optional<LogWriter> logWriter;
};

}
