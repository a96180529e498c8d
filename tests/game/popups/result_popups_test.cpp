/*
 * Opens the lose, win and revive popups in an empty scene and follows them through counting,
 * buttons and ads. Open fills in the numbers and the replay callback before the window opens, and
 * the tests then compare labels, wallet and the queue of input blocks. Several tests remove or
 * close the popup midway, since neither a payment nor an input block may depend on its staying
 * open.
 */
#include "game/popups/result_popups.h"

#include "data/records/bonko_di.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/gui/image.h"
#include "engine/gui/sprite.h"
#include "game/played_test.h"
#include "game/popups/popup_ask_revive_manager.h"
#include "game/popups/popup_overlay_all.h"

namespace bonko {
namespace {

class ResultPopupsTest : public PlayedTest {
protected:
    ResultPopupsTest()
    {
        Scenes::Register("Empty", [](Scene&) {});
        game.Play("load Empty\n until scene Empty\n wait 2");
    }

    void Open(Ref<ResultPopup> popup, int coin = 50)
    {
        popup->score = 12;
        popup->highScore = 34;
        popup->coin = coin;
        popup->replay_Once = [this] { ++replays; };
        popup->window->Open();
    }

    int replays = 0;
};

TEST_F(ResultPopupsTest, TheNumbersCountUpBehindTheBlockerAndThenTheButtonsComeAtEveryOpening)
{
    // The second pass reopens the popup with no coins to pay, and its labels must start from 0
    // again instead of the 12 left by the first.
    for (const int coin : {50, 0}) {
        Open(PopupLoseManager::GetWindow(), coin);
        game.Play("wait 0.2\n expect text score/label 0\n expect not visible buttonReplay");
        // Exactly one request is held while the numbers count, so a single return frees the input.
        EXPECT_EQ(PopupOverlayAll::showQueueCount(), 1);
        // The reward button comes first; the replay button is still hidden at the moment the other
        // can be tapped.
        game.Play(
            fmt::format("until tappable buttonMultiReward within 4\n expect not visible buttonReplay\n"
                        "expect text score/label 12\n expect text highScore/label 34\n expect text coinReward/label {}",
                        coin));
        // The callback adds to a counter that belongs to the fixture, so each pass starts it
        // afresh.
        replays = 0;
        Tap("buttonReplay");
        // Once the first tap has been taken, neither another replay nor the way home may run the
        // callback again.
        Tap("buttonReplay");
        Tap("buttonHome");
        EXPECT_EQ(replays, 1);
        PopupLoseManager::GetWindow()->window->Close();
        game.Wait(1);
    }
}

TEST_F(ResultPopupsTest, OnlyAWatchedAdPaysTheCoinsAgain)
{
    const std::int64_t before = Coins();
    Open(PopupWinManager::GetWindow());
    Tap("buttonMultiReward");
    SkipAd();
    EXPECT_EQ(Coins(), before);

    Tap("buttonMultiReward");
    FinishAd();
    game.Play("wait 2\n expect text coinReward/label 100\n expect not visible buttonMultiReward");
    // The popup's figure doubles from 50 to 100, but the wallet gains only the extra 50, because
    // opening the popup pays nothing by itself.
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(PopupWinManager::GetWindow()->coin, 100);
}

TEST_F(ResultPopupsTest, AWatchedAdPaysEvenWhenThePopupHasGone)
{
    const std::int64_t before = Coins();
    Open(PopupLoseManager::GetWindow());
    Tap("buttonMultiReward");
    // The scene goes while the ad is showing, so the reward has to be paid without the popup.
    Scenes::Load("Empty");
    FinishAd();
    EXPECT_EQ(Coins(), before + 50);
}

TEST_F(ResultPopupsTest, ACountThatIsCutShortNeverLeavesInputBlocked)
{
    const std::function<void()> kCuts[] = {[] { Scenes::Load("Empty"); },
                                           [] { PopupLoseManager::GetWindow()->window->Close(); }};
    for (const auto& cut : kCuts) {
        // Cuts at frames 0, 7, 14 and so on up to 175, which gives 26 moments for each way of
        // cutting, before, during and after the count.
        for (int frames = 0; frames < 180; frames += 7) {
            Open(PopupLoseManager::GetWindow());
            game.Step(frames);
            cut();
            game.Wait(0.5);
            ASSERT_EQ(PopupOverlayAll::showQueueCount(), 0) << frames;
        }
    }
}

TEST_F(ResultPopupsTest, BonkoIsPicturedInTheFormHeIsInWhenThePopupOpensNotWhenItWasBuilt)
{
    // Fetched before the form is set, and the same window serves both passes, so a sprite chosen
    // once at building would be wrong in one of them.
    const Ref<PopupLoseManager> popup = PopupLoseManager::GetWindow();
    const Image& mascot = popup->window->object().Descendant("bonko").Require<Image>();
    for (const bool devil : {true, false}) {
        BonkoDI::SetIsDevil(devil);
        popup->window->Open();
        game.Wait(0.5);
        EXPECT_EQ(mascot.sprite.get(),
                  Resources::Require<Sprite>(devil ? "ui/bonko_dizzy_devil" : "ui/bonko_dizzy").get())
            << devil;
        popup->window->Close();
        game.Wait(1);
    }
}

TEST_F(ResultPopupsTest, OnlyAWatchedAdRevives)
{
    // Collects the answers in order: the skipped ad adds nothing, the refusal adds "no " and the
    // finished ad "yes ".
    std::string answers;
    const Ref<PopupAskReviveManager> popup = PopupAskReviveManager::GetWindow();
    popup->window->Open();
    popup->revive = [&] { answers += "yes "; };
    popup->noRevive = [&] { answers += "no "; };

    Tap("buttonRevive");
    SkipAd();
    Tap("buttonNo");
    Tap("buttonRevive");
    FinishAd();
    EXPECT_EQ(answers, "no yes ");
    // Neither answer closes the window; that is left to whoever set the callbacks.
    EXPECT_TRUE(popup->window->IsOpened());
}

}
}
