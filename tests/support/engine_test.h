#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/file.h"
#include "engine/core/object.h"
#include "support/log_capture.h"

namespace bonko {

/// A fresh world for every test: an empty active scene, a temporary data folder and frames of 1/60 s.
/// An error in the log fails the test unless `log.TakeErrors` has claimed it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;
    /// Shuts the world down while the members of derived fixtures are still there to be called back.
    void TearDown() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false if it does not in time.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Quits, and begins a new world on the same data folder.
    void Restart();
    /// Adds a file to the assets for this test: `WriteAsset("sounds/beep.sound.json", "{...}")`.
    void WriteAsset(const std::string& name, std::string_view bytes);
    /// Something under `tests/fixtures`.
    static Path Fixture(const std::string& name);

    LogCapture log;
    TemporaryFolder dataFolder;

private:
    TemporaryFolder extraAssets;
};

}
