#include "cheats/cheat_ads_buttons.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

class CheatAdsButtonsTest : public EngineTest {
protected:
    template <class Cheat>
    void Click()
    {
        Object& object = Object::Create("cheat");
        auto& button = object.Add<Button>();
        object.Add<Cheat>();
        RunFrames();
        button.onClick.Invoke();
        RunFrames(2);
    }
};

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
        EXPECT_EQ(log.TakeErrors("AdsManager instance not exist"), 1);
    }
    EXPECT_FALSE(log.Contains("Result"));
}

}
}
