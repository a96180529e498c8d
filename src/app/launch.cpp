#include "app/launch.h"

#include "base/global.h"
#include "content/catalogue.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/platform/device.h"
#include "game/boot/first_scene.h"

namespace bonko {
namespace {

void OverlaySettings(const Path& file)
{
    try {
        Settings::Overlay(Json::Parse(ReadFile(file), file));
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
}

void ChooseFirstScene(const std::string& name)
{
    if (!Scenes::Exists(name))
        throw UsageError(fmt::format("Unknown scene \"{}\"", name));
    Global<FirstScene>().name = name;
}

void Configure(const LaunchOptions& options)
{
    if (!options.dataFolder.empty())
        Device::SetDataFolder(options.dataFolder);
    if (!options.settingsFile.empty())
        OverlaySettings(options.settingsFile);
    Screen::SetWindowSize(options.windowSize);
    RegisterContent();
    if (!options.scene.empty())
        ChooseFirstScene(options.scene);
}

}

Launch::Launch(const LaunchOptions& options)
{
    try {
        Configure(options);
        lock.emplace(Device::dataFolder());
    } catch (...) {
        Application::Shutdown();
        throw;
    }
    logWriter.emplace(Device::dataFolder() / "bonko.log", options.verbose);
    Log::Info("{} {}", Device::productName(), Device::version());
    if (!options.scene.empty())
        Scenes::Load(options.scene);
    else if (!Scenes::registeredNames().empty())
        Scenes::Load(0);
}

Launch::~Launch()
{
    Application::Shutdown();
}

}
