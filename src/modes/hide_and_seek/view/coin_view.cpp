#include "modes/hide_and_seek/view/coin_view.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "ui/audio/audio_asset.h"

namespace bonko::HideAndSeek {

namespace {

/// Degrees a second about each of its axes.
constexpr float kSpinSpeed = 60;
constexpr float kShakeStrength = 1;
constexpr int kShakeJolts = 10;

}

void CoinView::OnUpdate()
{
    object().RotateLocal(Vec3(kSpinSpeed * Time::deltaTime()));
}

void CoinView::Collect()
{
    SetEnabled(false);
    const Ref<Object> coin = object();
    // A shake that dies away, then gone.
    tween::ShakeScale(coin, Vec3(kShakeStrength), _shakeScaleDuration, kShakeJolts);
    tween::Scale(coin, 0.0f, _hideScaleDuration).SetDelay(_shakeScaleDuration);
    if (collectSfx && shouldPlayCollectSfx)
        Play(collectSfx);
}

}
