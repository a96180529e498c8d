/*
 * Runs the engine for a test by hand, one fixed frame after another, so that time passes only when
 * the test asks. The constructor points the device at a temporary data folder, and `Restart` shuts
 * the world down and sets the folders up again, which is also how a test is torn down.
 */
#include "support/engine_test.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"

namespace bonko {

EngineTest::EngineTest()
{
    Device::SetDataFolder(dataFolder.path());
}

EngineTest::~EngineTest()
{
    Application::Shutdown();
}

void EngineTest::TearDown()
{
    Restart();
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        RunFrame(kFrameSeconds);
}

void EngineTest::RunSeconds(float seconds)
{
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.2 s gives 12
    // frames.
    RunFrames(RoundToInt(static_cast<float>(seconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= seconds)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Restart()
{
    Application::Shutdown();
    Device::SetDataFolder(dataFolder.path());
    if (!std::filesystem::is_empty(extraAssets.path()))
        Resources::AddFolder(extraAssets.path());
}

void EngineTest::WriteAsset(const std::string& name, std::string_view bytes)
{
    const Path file = extraAssets.path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    Resources::AddFolder(extraAssets.path());
}

Path EngineTest::Fixture(const std::string& name)
{
    return ProgramFolder() / "fixtures" / name;
}

}
