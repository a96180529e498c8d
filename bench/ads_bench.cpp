#include "ads/core/ads_manager.h"
#include "content/ads/ad_system.h"
#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "reactive/vorlan_rx.h"

#include <benchmark/benchmark.h>

namespace bonko {
namespace {

/// A whole frame of a world with nothing but the ad system, its ads loaded and its load passes running.
void FrameOfIdleAds(benchmark::State& state)
{
    VorlanRx::AutoInitialize();
    Settings::Overlay(Json::Parse(R"({"ads": {"consentApplies": false}})", "bench"));
    Scenes::Register("Ads", PlaceAdSystem);
    Scenes::Load("Ads");
    while (!AdsManager::Rewarded().IsAnyReady())
        RunFrame(1.0 / 60);

    for (auto _ : state)
        RunFrame(1.0 / 60);
    state.SetLabel("budget 10 us");
    Application::Shutdown();
}
BENCHMARK(FrameOfIdleAds)->Unit(benchmark::kMicrosecond);

}
}
