/*
 * Applies the saved devil flag on the first frame and then follows its changes, swapping the
 * directional light for the two spots.
 */
#include "game/home/talking_mode_lighting_controller.h"

#include "data/records/bonko_di.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace bonko {

namespace {
constexpr float kDevilAmbientIntensity = 0.7f;
}

void TalkingModeLightingController::OnCreate()
{
    BonkoDI::OnDevilModeChanged().SubscribeUntilDestroy([this](bool isDevil) { Apply(isDevil); }, this);
}

void TalkingModeLightingController::OnFirstFrame()
{
    Apply(BonkoDI::IsDevil());
}

void TalkingModeLightingController::Apply(bool isDevil)
{
    directionLight->SetEnabled(!isDevil);
    characterSpotLightUp->SetEnabled(isDevil);
    characterSpotLightDown->SetEnabled(isDevil);
    // The ambient level belongs to the current environment, not to this component, so the day has
    // to put it back to 1.
    Environment::Current().ambientIntensity = isDevil ? kDevilAmbientIntensity : 1;
}

}
