#include "app/launch.h"

#include <malloc.h>

#include "base/global.h"
#include "content/catalogue.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/platform/device.h"
#include "game/boot/first_scene.h"

namespace bonko {
namespace {

constexpr int kBootScene = 0;
/// Blocks this large come from the system and go back to it when freed. Left to itself, the allocator raises the
/// limit after each large block that is freed, and the pictures and sounds made while a scene is built then stay
/// resident in its heap long after they have gone.
constexpr int kLeastBlockFromTheSystem = 1 << 20;
/// Free memory at the top of the heap that is kept for reuse. Each frame frees and takes back several megabytes, and
/// handing them to the system and back every time costs the drawing milliseconds.
constexpr int kMostFreeHeapKept = 16 << 20;

/// Without either secret no save opens, and the boot would wait for one for ever.
void RequireSaveSecrets()
{
    for (const char* secret : {"iv", "keyTemplate"}) {
        const Json value = Settings::Get("save")[secret];
        if (value.As<std::string>().empty())
            value.Fail("the save cannot open with this empty");
    }
}

void OverlaySettings(const Path& file)
{
    try {
        Settings::Overlay(Json::Parse(ReadFile(file), file));
        RequireSaveSecrets();
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
}

void ChooseFirstScene(const std::string& name)
{
    if (!Scenes::Exists(name))
        throw UsageError(fmt::format("Unknown scene \"{}\"", name));
    if (name == Scenes::registeredNames()[kBootScene])
        throw UsageError("The boot cannot lead to itself");
    Global<FirstScene>().name = name;
    // A developer who is on the way to one scene is not asked, unless the settings file says so.
    Settings::Overlay(Json::Parse(R"({"ads": {"consentApplies": false}})", "--scene"));
}

void Configure(const LaunchOptions& options)
{
    if (!options.dataFolder.empty())
        Device::SetDataFolder(options.dataFolder);
    Screen::SetWindowSize(options.windowSize);
    RegisterContent();
    if (!options.scene.empty())
        ChooseFirstScene(options.scene);
    if (!options.settingsFile.empty())
        OverlaySettings(options.settingsFile);
}

}

Launch::Launch(const LaunchOptions& options)
{
    mallopt(M_MMAP_THRESHOLD, kLeastBlockFromTheSystem);
    mallopt(M_TRIM_THRESHOLD, kMostFreeHeapKept);
    try {
        Configure(options);
        lock.emplace(Device::dataFolder());
    } catch (...) {
        Application::Shutdown();
        throw;
    }
    logWriter.emplace(Device::dataFolder() / "bonko.log", options.verbose);
    Log::Info("{} {}", Device::productName(), Device::version());
    Scenes::Load(kBootScene);
}

Launch::~Launch()
{
    Application::Shutdown();
}

}
