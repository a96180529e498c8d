/*
 * Taps ad cheat buttons in two kinds of scene. Without an ad system each tap must only log that
 * the manager is missing, and with one, a fake mode outside the known values must be logged and
 * left as it was. `CheatButtonsTest` takes the scene as its base class, so both share the same
 * `Click`.
 */
#include "cheats/cheat_ads_buttons.h"

#include "ads/ads_test.h"
#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

/// A scene with or without the ad system, in which cheat buttons are tapped.
template <class Scene>
class CheatButtonsTest : public Scene {
protected:
    /// Taps a new button of that kind once, and lets the frames after it pass.
    template <class Cheat>
    void Click()
    {
        Object& object = Object::Create("cheat");
        auto& button = object.Add<Button>();
        object.Add<Cheat>();
        // The frames let the cheat start up beside its button before the tap. `this->` is needed
        // because the base class depends on a template parameter.
        this->RunFrames();
        button.onClick.Invoke();
        this->RunFrames(2);
    }
};

using CheatAdsButtonsTest = CheatButtonsTest<EngineTest>;

TEST_F(CheatAdsButtonsTest, WithoutAnAdsManagerEachAdButtonOnlySaysSo)
{
    const std::vector<std::function<void()>> clicks = {
        [this] { Click<ButtonCheat_ChangeAdsFakeActiveMode>(); },
        [this] { Click<ButtonCheat_ChangeAdsFakeShowMode>(); },
        [this] { Click<ButtonCheat_HideAllBanner>(); },
        [this] { Click<ButtonCheat_HideAllMRec>(); },
        [this] { Click<ButtonCheat_ShowInter>(); },
        [this] { Click<ButtonCheat_ShowRewarded>(); },
    };
    for (const auto& click : clicks) {
        click();
        // Taking the errors also removes them, so each button must log its own line to reach 1.
        EXPECT_EQ(log.TakeErrors("AdsManager instance not exist"), 1);
    }
    EXPECT_FALSE(log.Contains("Result"));
}

using CheatFakeModesTest = CheatButtonsTest<AdsTest>;

TEST_F(CheatFakeModesTest, AModeWithoutACaseIsLoggedAndKept)
{
    Place();
    // No enumerator has the value 7, so the button finds no next mode to change to.
    Fake().SetActiveMode(static_cast<FakeAdsActiveMode>(7));
    Click<ButtonCheat_ChangeAdsFakeActiveMode>();
    EXPECT_EQ(static_cast<int>(Fake().ActiveMode()), 7);
    EXPECT_EQ(log.TakeErrors("Not code for activeMode: 7"), 1);

    Fake().SetShowMode(static_cast<FakeAdsShowMode>(7));
    Click<ButtonCheat_ChangeAdsFakeShowMode>();
    EXPECT_EQ(static_cast<int>(Fake().ShowMode()), 7);
    EXPECT_EQ(log.TakeErrors("Not code for showMode: 7"), 1);
}

}
}
