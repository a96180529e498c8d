/*
 * Brings the game from its options to the point where the first frame can run, and shuts it down
 * again. Options are applied and checked first, then the data folder is locked, then the log opens
 * inside it and the boot scene is requested. Bad options surface as UsageError, including a bad
 * settings file.
 */
#include "app/launch.h"

#include "base/global.h"
#include "content/catalogue.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/platform/device.h"
#include "engine/platform/memory.h"
#include "game/boot/first_scene.h"

namespace bonko {
namespace {

// An index into the registered scene names, used both to load the boot and to refuse it as the
// boot's own destination.
constexpr int kBootScene = 0;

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
        // Checked after the overlay, since it reads the merged settings and not the file alone.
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
    // Has to come before ChooseFirstScene, which looks the name up among the registered scenes.
    RegisterContent();
    if (!options.scene.empty())
        ChooseFirstScene(options.scene);
    // Laid over last, so that the file wins over the consent setting that ChooseFirstScene puts
    // in.
    if (!options.settingsFile.empty())
        OverlaySettings(options.settingsFile);
}

}

Launch::Launch(const LaunchOptions& options)
{
    TuneAllocator();
    try {
        Configure(options);
        lock.emplace(Device::dataFolder());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the shutdown has to be made here.
        Application::Shutdown();
        throw;
    }
    logWriter.emplace(Device::dataFolder() / "bonko.log", options.verbose);
    Log::Info("{} {}", Device::productName(), Device::version());
    Scenes::Load(kBootScene);
}

Launch::~Launch()
{
    // Runs before the members are destroyed, so the log and the folder lock still hold during the
    // shutdown. After it the log writer goes first and the lock last.
    Application::Shutdown();
}

}
