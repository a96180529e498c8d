#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "modes/common/home_journey.h"

namespace bonko {

/// An endless mini-game played from the home by touch: a bot that scores, the crash, the revive, the lose popup and
/// the way home. A mode's test says how its bot plays and how it crashes on purpose.
class RunJourney : public testing::Test, protected HomeJourney {
protected:
    bool IsTappable(const std::string& target) const;

    /// From the home, through the play room's selector.
    void OpenFromHome(const std::string& tile, const std::string& scene);
    /// Plays a frame of the bot's, touching as it likes, until the condition holds; fails after that many seconds.
    void PlayUntil(const std::function<void()>& botFrame, const std::function<bool()>& condition, double seconds);

    /// The whole run from the home's tile: a score of 20, a crash, a minute on the revive popup and a revive by ad, a
    /// second crash and the lose popup's pay, its x2, a replay, the way home, and the best kept across a restart.
    void PlayTheWholeRun(const std::string& tile, const std::string& scene);

    /// What the mode under test tells the run.
    virtual int Score() const = 0;
    virtual std::string_view State() const = 0;
    /// One frame of the bot playing to score.
    virtual void PlayWell() = 0;
    /// Plays on until the bot has crashed on purpose.
    virtual void CrashNow() = 0;
    virtual int HighScore() const = 0;
    virtual float HappinessFor(int score) const = 0;
    virtual bool ModeIsGone() const = 0;
};

}
