#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "base/date_time.h"
#include "base/random.h"
#include "playtest/failure.h"
#include "playtest/frame_stats.h"
#include "playtest/log_watch.h"

namespace bonko {
class Display;
class Renderer;
}

namespace bonko::playtest {

class AudioTape;

struct DriverOptions {
    /// With no data folder, a temporary one is used.
    LaunchOptions launch;
    std::uint64_t seed = 1;
    /// The calendar at launch.
    DateTime now{2030, 1, 15, 12};
    /// Records the sound here, unless empty.
    Path audioFile;
    /// Draws every frame, not only screenshots.
    bool draw = false;
};

/// Plays the real game with no display or sound card, on a virtual clock, through touches and keys alone. A bot may
/// look at the scene between its steps. Anything that runs frames throws a `Failure` when the game logs an error.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Launches the game; the first frame loads the boot. Given a scene to go to, this and `Restart` play the boot and
    /// return as soon as that scene is uncovered.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Runs lines of a playtest script (docs/playtest.md).
    void Play(std::string_view script, const std::string& source = "script");

    /// While the game is paused only the clocks move.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds; false if it does not in time.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds = 30);
    /// For playing at another frame rate.
    void SetFrameSeconds(double seconds) { frameSeconds = seconds; }
    double secondsPerFrame() const { return frameSeconds; }

    // One finger, in screen units from the bottom left. Each of these runs at least a frame.
    void Tap(Vec2 point);
    void Press(Vec2 point);
    void MoveTo(Vec2 point, double seconds = 0);
    void Release();
    bool pressing() const { return fingerDown; }
    Vec2 finger() const { return fingerPosition; }

    /// From now on taps what the target finds whenever it is tappable and no finger is down, as a player closes what
    /// pops up. Checked after every frame, so that it is never in the way of what comes next.
    void Dismiss(const std::string& target) { dismissals.push_back(target); }

    void HoldKey(const std::string& name, double seconds = 0);
    void Type(std::string_view text);

    void MoveCalendar(TimeSpan span) { calendarAtLaunch += span; }
    /// Quits and launches again on the same data folder.
    void Restart();
    /// Quits as the player would, failing on any error that this logs.
    void Quit();

    void SaveScreenshot(const Path& file);
    /// The figures of the frames since the last call.
    std::string TakeStats() { return std::exchange(stats, {}).Report(); }
    LogWatch& log() { return logWatch; }
    /// Seeded like the game's generator but apart from it, for bots.
    RandomGenerator& random() { return botRandom; }

private:
    void Start();
    void RunBoot();
    void Advance();
    void RunOneFrame();
    Renderer& ReadyRenderer();
    void DismissWhatPopsUp();

    DriverOptions options;
    std::optional<TemporaryFolder> temporaryData;
    LogWatch logWatch;
    FrameStats stats;
    RandomGenerator botRandom;
    std::unique_ptr<Display> display;
    std::unique_ptr<AudioTape> tape;
    std::optional<Launch> launch;
    std::unique_ptr<Renderer> renderer;

    DateTime calendarAtLaunch;
    double frameSeconds = kFrameSeconds;
    double elapsedSeconds = 0;
    double secondsSinceFrame = 0;
    std::uint64_t launches = 0;
    Vec2 fingerPosition{0};
    bool fingerDown = false;
    std::vector<std::string> dismissals;
    bool dismissing = false;
};

}
