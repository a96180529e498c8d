#include "modes/hide_and_seek/view/coin_view.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "ui/audio/audio_asset.h"

namespace bonko::HideAndSeek {

namespace {

/// Degrees a second about each of its axes.
constexpr float kSpinSpeed = 60;

}

void CoinView::OnUpdate()
{
    object().RotateLocal(Vec3(kSpinSpeed * Time::deltaTime()));
}

void CoinView::Collect()
{
    SetEnabled(false);
    const Ref<Object> coin = object();
    // A wobble that dies away, then gone.
    tween::PunchScale(coin, Vec3(0.6f), _shakeScaleDuration, {.swings = 10});
    tween::Scale(coin, 0.0f, _hideScaleDuration).SetDelay(_shakeScaleDuration);
    if (collectSfx && shouldPlayCollectSfx)
        Play(collectSfx);
}

}
