/*
 * Times a frame with 2000 updating objects, the first 500 of which also carry an endless tween.
 * The tweens come in four kinds by turns, 125 of each, so that one cheap kind does not decide the
 * result.
 */
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

class Drifter : public Component {
    // Moves its object in every frame, so the transforms never settle.
    void OnUpdate() override { object().SetLocalPosition(object().localPosition() + kUp * Time::deltaTime()); }
};

Tween StartOneOfEachKind(Object& object, int index)
{
    switch (index % 4) {
    case 0: return tween::LocalMove(object, kRight, 1);
    case 1: return tween::Scale(object, 2, 1).SetEase(Ease::OutBack);
    case 2: return tween::LocalRotate(object, {0, 90, 0}, 1).SetEase(Ease::InOutSine);
    // A sequence holds two tweens, so this kind does more work than the others.
    default: return tween::Sequence(object).Append(tween::Scale(object, 2, 1)).Join(tween::Move(object, kUp, 1));
    }
}

void FrameOf2000UpdatesAnd500Tweens(benchmark::State& state)
{
    for (int index = 0; index < 2000; ++index) {
        Object& object = Object::Create("drifter");
        object.Add<Drifter>();
        // The tweens last one second and would be over after 60 frames. Looping forever keeps them
        // in every timed frame.
        if (index < 500)
            StartOneOfEachKind(object, index).SetLoops(Tween::kForever, LoopMode::Yoyo);
    }
    for (auto _ : state)
        RunFrame(1.0 / 60);
    state.SetLabel("budget 0.3 ms");
    Application::Shutdown();
}
BENCHMARK(FrameOf2000UpdatesAnd500Tweens)->Unit(benchmark::kMicrosecond);

}
}
