#pragma once

#include "data/money/money_displayer.h"
#include "engine/tween/tween.h"
#include "ui/audio/audio_asset.h"

namespace bonko::inline Thudley {

inline namespace WeaponSystem {
class WeaponAutoSpawner;
}

/// Chimes as coins land on the counter, running up and down a scale for as long as they keep coming.
class CoinChime : public Component {
public:
    Ref<MoneyDisplayer> counter;
    Ref<AudioSource> source;
    std::shared_ptr<AudioAsset> coinSfx;

private:
    void OnLateUpdate() override;
    void Chime();

    std::optional<Decimal> lastAmount;
    float secondsSinceChime = 1;
    int note = 0;
};

/// Makes the heart of the hit-point bar jump at every hit, and takes the hint away at the first.
class HitCues : public Component {
public:
    Ref<Object> heart;
    Ref<Object> hint;

private:
    void OnCreate() override;
    void OnHit();

    Tween jump;
};

/// Swaps the automatic-fire button's ad badge for the seconds that are left while the weapons run.
class AutoFireClock : public Component {
public:
    Ref<WeaponAutoSpawner> spawner;
    Ref<Object> offer;
    Ref<Object> clock;
    Ref<Label> textSeconds;

private:
    void OnLateUpdate() override;
};

}
