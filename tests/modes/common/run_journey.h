#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace bonko {

/// An endless mini-game played from the home by touch: a bot that scores, the crash, the revive, the lose popup and
/// the way home. A mode's test says how its bot plays and how it crashes on purpose.
class RunJourney : public testing::Test {
protected:
    /// Holds a moment later than a touch: a screen, a button.
    void Tap(const std::string& target) { game.Play(fmt::format("until tappable {0} within 10\n tap {0}", target)); }
    /// Closes a rewarded ad after its end.
    void FinishAd() { game.Play("until tappable buttonCloseAd within 5\n wait 3.2\n tap buttonCloseAd\n wait 0.5"); }
    /// Closes any interstitial that comes, until the condition holds.
    void PassAdsUntil(const std::function<bool()>& condition, double seconds = 20);
    bool IsTappable(const std::string& target) const;

    /// From the home, through the play room's selector.
    void OpenFromHome(const std::string& tile, const std::string& scene);
    /// Plays a frame of the bot's, touching as it likes, until the condition holds; fails after that many seconds.
    void PlayUntil(const std::function<void()>& botFrame, const std::function<bool()>& condition, double seconds);

    static std::int64_t Coins();
    static float Happiness();

    playtest::Driver game{{.launch = {.scene = "Talking Mode"}}};
};

}
