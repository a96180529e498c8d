/*
 * Parses the command line and plays either the game or its warm-up copy. The game's objects are
 * built in dependency order and torn down in reverse: the renderer goes before the launch, and the
 * launch before the display.
 */
#include "app/command_line.h"
#include "app/launch.h"
#include "app/main_loop.h"
#include "app/warm_up.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"

using namespace bonko;

namespace {

void PlayGame(const LaunchOptions& options)
{
    // Comes first so that a signal during the launch is remembered, and the main loop then ends
    // before its first frame.
    QuitOnSignals();
    // The window opens only once the launch has checked its options, and closes only once the save is written.
    std::optional<Display> display;
    const Launch launch(options);
    // Held until the function returns, so the handle lives as long as the game is played.
    const std::optional<ChildProcess> warmUp = StartWarmUp(options);
    display.emplace(DisplayOptions{std::string(Device::productName()), options.windowSize.x, options.windowSize.y});
    Renderer renderer(*display);
    Audio::OpenDevice();
    RunMainLoop(*display);
}

}

int main(int argc, char** argv)
{
    // Declared before the command line, whose options keep references into it.
    LaunchOptions options;
    CommandLine commandLine("bonko", "Feed him, wash him, talk to him, knock him about.", options);
    commandLine.AddFlag("--warm-up", "", options.warmUp);
    return commandLine.Run(argc, argv, [&] { options.warmUp ? PlayWarmUp(options) : PlayGame(options); });
}
