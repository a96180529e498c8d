#include "app/warm_up.h"

#include "app/main_loop.h"
#include "base/global.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "game/boot/first_scene.h"

namespace bonko {
namespace {

/// The boot's waits are on game time, so in steps this long they pass in a few frames.
constexpr double kBootStepSeconds = 0.25;
/// Game time enough for the boot to start every service, also one that answers late.
constexpr int kMostBootSteps = 400;
/// Steps of an ordinary frame once the first scene is in, until its loading screen has faded out.
constexpr double kSceneStepSeconds = 1.0 / 30;
constexpr int kSceneSteps = 30;

bool FirstSceneIsIn()
{
    return Scenes::active().name == Global<FirstScene>().name;
}

/// Gives whether the first scene came.
bool DrawFirstSceneOpening(Renderer& renderer)
{
    renderer.enabled = false;
    for (int step = 0; step < kMostBootSteps && !FirstSceneIsIn(); ++step) {
        if (QuitSignalled() || Application::quitRequested())
            return true;
        RunFrame(kBootStepSeconds);
    }
    if (!FirstSceneIsIn())
        return false;
    renderer.enabled = true;
    for (int step = 0; step < kSceneSteps && !QuitSignalled(); ++step)
        RunFrame(kSceneStepSeconds);
    return true;
}

}

std::optional<ChildProcess> StartWarmUp(const LaunchOptions& options)
{
    std::optional<ChildProcess> copy;
    try {
        std::vector<std::string> arguments{"--warm-up", "--size",
                                           fmt::format("{}x{}", options.windowSize.x, options.windowSize.y)};
        if (!options.settingsFile.empty())
            arguments.insert(arguments.end(), {"--settings", std::filesystem::absolute(options.settingsFile).string()});
        if (!options.scene.empty())
            arguments.insert(arguments.end(), {"--scene", options.scene});
        copy = ChildProcess::Start(ProgramFile(), arguments);
    } catch (const std::filesystem::filesystem_error&) {
        // Without a way to name this program or its settings there is no copy, and the game goes on.
    }
    if (!copy)
        Log::Info("No copy warms the shader cache: a first launch waits for its compiles");
    return copy;
}

void PlayWarmUp(LaunchOptions options)
{
    QuitOnSignals();
    const TemporaryFolder dataFolder;
    options.dataFolder = dataFolder.path();
    const Launch launch(options);
    // Nobody is there to answer the question of consent.
    Settings::Overlay(Json::Parse(R"({"ads": {"consentApplies": false}})", "warm-up"));
    Display display(DisplayOptions{std::string(Device::productName()), options.windowSize.x, options.windowSize.y,
                                   /*offscreen=*/true});
    Renderer renderer(display);
    if (!DrawFirstSceneOpening(renderer))
        throw std::runtime_error(fmt::format("The warm-up never reached \"{}\"", Global<FirstScene>().name));
}

}
