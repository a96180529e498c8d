/*
 * Runs the game frame by frame on a virtual clock and feeds it touches, keys and text. Start
 * launches it, and input methods queue their input and then call Step. Step advances the clocks
 * through Advance, throws for logged errors and then taps away whatever is listed for dismissal.
 * Advance runs a frame only while the game is not paused. Restart is Quit followed by Start, and
 * it keeps the data folder, the display and the elapsed time.
 */
#include "playtest/driver.h"

#include <chrono>

#include "base/calendar.h"
#include "engine/audio/microphone.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/renderer.h"
#include "playtest/audio_tape.h"
#include "playtest/script.h"
#include "playtest/target.h"
#include "ui/scenes/scene_transitioner.h"

namespace bonko::playtest {
namespace {

constexpr int kFinger = 0;
// Press runs one of these frames and Tap the other two. The frame in Release comes on top, after
// the finger is up.
constexpr int kTapFrames = 3;
constexpr double kLongestBootSeconds = 15;

}

// The options are the first member, so they are already filled when the seed and the date are read
// from them here. The inverted seed gives bots a sequence of their own, so their draws do not
// shift the game's.
Driver::Driver(DriverOptions driverOptions)
    : options(std::move(driverOptions)), botRandom(~options.seed), calendarAtLaunch(options.now)
{
    // The temporary path is written into the options, so a later Restart launches on the same
    // folder.
    if (options.launch.dataFolder.empty())
        options.launch.dataFolder = temporaryData.emplace().path();
    if (!options.audioFile.empty())
        tape = std::make_unique<AudioTape>(options.audioFile);
    Start();
}

Driver::~Driver()
{
    renderer.reset();
    launch.reset();
    // The calendar's callback captures this driver, so it must not stay installed after the driver
    // is gone.
    Calendar::Drive(nullptr);
}

void Driver::Start()
{
    launch.emplace(options.launch);
    // Each launch gets another seed, yet a run can be repeated: seed 1 gives 1, then 4294967297
    // after one restart.
    Random() = RandomGenerator(options.seed + (launches++ << 32));
    Scenes::onLoaded().Add(Owner::Nobody(),
                           [this](Scene& scene, LoadMode) { stats.AddSceneBuild(scene.buildMilliseconds); });
    Microphone::Simulate();
    if (tape)
        tape->BeginTake();
    if (options.draw)
        ReadyRenderer();
    // Elapsed time is not reset by Restart, so the calendar carries on across launches.
    Calendar::Drive([this] { return calendarAtLaunch.AddSeconds(elapsedSeconds); });
    if (!options.launch.scene.empty())
        RunBoot();
}

void Driver::RunBoot()
{
    // Errors wait for the next step, by when the script has had its chance to allow them.
    for (const double deadline = elapsedSeconds + kLongestBootSeconds; elapsedSeconds < deadline;) {
        Advance();
        if (Scenes::active().buildIndex > 0 && SceneTransitioner::Default().window->IsClosed())
            return;
    }
}

void Driver::Restart()
{
    Quit();
    logWatch.Clear();
    fingerDown = false;
    secondsSinceFrame = 0;
    Start();
}

void Driver::Quit()
{
    renderer.reset();
    launch.reset();
    if (tape)
        tape->EndTake();
    // Checked last, so that errors logged during the shutdown count too.
    logWatch.ThrowIfErrors();
}

void Driver::Play(std::string_view script, const std::string& source)
{
    Script(script, source).Run(*this);
}

void Driver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        Advance();
        logWatch.ThrowIfErrors();
        DismissWhatPopsUp();
    }
}

void Driver::DismissWhatPopsUp()
{
    // Tap calls Step, which comes back here. The flag stops that recursion, and a finger that is
    // already down is left alone.
    if (dismissing || fingerDown)
        return;
    for (const std::string& name : dismissals) {
        if (const Target target(name); target.IsTappable()) {
            dismissing = true;
            Tap(target.UncoveredPoint());
            dismissing = false;
        }
    }
}

void Driver::Advance()
{
    elapsedSeconds += frameSeconds;
    secondsSinceFrame += frameSeconds;
    if (!Application::paused())
        RunOneFrame();
}

void Driver::RunOneFrame()
{
    const auto start = std::chrono::steady_clock::now();
    // Time gathers while the game is paused, and the first frame afterwards gets all of it: 60
    // paused steps at 1/60 s make a delta of 61/60 s.
    RunFrame(std::exchange(secondsSinceFrame, 0));
    const std::chrono::duration<double, std::milli> whole = std::chrono::steady_clock::now() - start;
    const DrawStats draw = options.draw ? renderer->stats() : DrawStats();
    stats.AddUpdate(whole.count() - draw.milliseconds);
    if (options.draw)
        stats.AddDraw(draw);
}

void Driver::Wait(double seconds)
{
    // Rounded to whole frames: 0.5 s at 1/60 s is 30 frames.
    Step(RoundToInt(static_cast<float>(seconds / frameSeconds)));
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (const double deadline = elapsedSeconds + seconds; !condition(); Step()) {
        if (elapsedSeconds >= deadline)
            return false;
    }
    return true;
}

void Driver::Tap(Vec2 point)
{
    Press(point);
    Step(kTapFrames - 1);
    Release();
}

void Driver::Press(Vec2 point)
{
    if (fingerDown)
        Release();
    fingerDown = true;
    Input::FeedTouchDown(kFinger, fingerPosition = point);
    Step();
}

void Driver::MoveTo(Vec2 point, double seconds)
{
    const Vec2 start = fingerPosition;
    // At least one frame, so a move of no duration still arrives. The last fraction is exactly 1,
    // which lands the finger on the point.
    const int frames = std::max(1, RoundToInt(static_cast<float>(seconds / frameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        fingerPosition = Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames));
        Input::FeedTouchMove(kFinger, fingerPosition);
        Step();
    }
}

void Driver::Release()
{
    if (std::exchange(fingerDown, false))
        Input::FeedTouchUp(kFinger, fingerPosition);
    Step();
}

void Driver::HoldKey(const std::string& name, double seconds)
{
    Input::FeedKey(name, true);
    // Holds for a frame or longer, so the game gets to run with the key down.
    Wait(std::max(seconds, frameSeconds));
    Input::FeedKey(name, false);
    Step();
}

void Driver::Type(std::string_view text)
{
    Input::FeedText(text);
    Step();
}

Renderer& Driver::ReadyRenderer()
{
    if (!display) {
        const IVec2 size = options.launch.windowSize;
        display = std::make_unique<Display>(DisplayOptions{.width = size.x, .height = size.y, .offscreen = true});
    }
    if (!renderer) {
        renderer = std::make_unique<Renderer>(*display);
        renderer->enabled = options.draw;
    }
    return *renderer;
}

void Driver::SaveScreenshot(const Path& file)
{
    ReadyRenderer().SaveScreenshot(file);
}

}
