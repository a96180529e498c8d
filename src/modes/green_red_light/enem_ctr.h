#pragma once

#include "engine/core/component.h"

namespace bonko::SquidGame {

class PlayerController;

/// The watcher: sings while the runners may run, turns to face the field and watches them, turns back and sings
/// again, each cycle faster than the one before. It stands with its back to the field at yaw 0.
class enemCtr : public Component {
public:
    /// Degrees a second of turning in the first cycle; each cycle adds as much, up to the fifth.
    static constexpr float kTurnSpeed = 75;
    /// The song at pitch 1 lasts this long, and so does the green light that it fills.
    static constexpr float kSongSeconds = 4.7f;

    /// None outside the mode's scene.
    static Ref<enemCtr> Instance();

    Ref<PlayerController> pc;
    /// Seconds of green light left; the scene gives the first cycle's.
    float mytimer = kSongSeconds;
    bool firsttime = false;
    /// The green light has run out.
    bool endcount = false;
    /// It is turning back to the line.
    bool startturn = false;
    /// It is watching: whoever moves now is caught.
    bool animcor = false;
    /// The cycle, up to 5.
    int i = 0;
    /// The song's pitch.
    float a = 1;

    /// Its turn about the vertical, in [0, 360). Kept here rather than read back from the rotation, which need not
    /// give the same angle.
    float Yaw() const { return yaw; }

private:
    static constexpr int kLastCycle = 5;
    static constexpr float kPitchStep = 0.2f;
    static constexpr float kHighestPitch = 2;
    /// It faces the field below this yaw, and has turned back at this one.
    static constexpr float kFacingField = 181;
    static constexpr float kTurnedBack = 350;
    static constexpr float kCycleEnds = 349;
    static constexpr float kStareSeconds = 1.5f;
    static constexpr float kSearchSeconds = 3;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartCycle();
    void TurnToField(float step);
    void TurnBack(float step);
    Routine singagain();

    void SetYaw(float degrees);

    float yaw = 0;
};

}
