#pragma once

#include <cstdint>

/// The game's clocks, in seconds. They move only between frames and are never reset by a scene load.
namespace bonko::Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestScaledDelta = 0.05f;

/// Scaled game time.
float time();
/// This frame's scaled duration, also inside a physics step: step hooks use `kPhysicsStep`.
float deltaTime();
float unscaledTime();
float unscaledDeltaTime();
/// Real time since launch; it runs on while the application is paused. Readable from any thread.
float realTime();
/// Full precision, for deadlines in a long run.
double preciseTime();
double preciseUnscaledTime();

/// Frames begun so far.
std::int64_t frameCount();

float timeScale();
/// Takes effect from the next frame.
void SetTimeScale(float scale);

/// Stops scaled time for as long as it lives, without touching the time scale.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

bool inPhysicsStep();
/// Physics steps begun so far.
std::int64_t physicsStepCount();
/// How far this frame has got from the last physics step towards the next, 0..1.
float physicsStepFraction();

// For the frame loop.
void BeginFrame(double realSeconds);
/// False when this frame owes no further step.
bool BeginPhysicsStep();
void EndPhysicsStep();

}
