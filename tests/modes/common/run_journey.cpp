#include "modes/common/run_journey.h"

#include "data/money/money_di.h"
#include "data/records/bonko_di.h"
#include "playtest/target.h"

namespace bonko {

bool RunJourney::IsTappable(const std::string& target) const
{
    return playtest::Target(target).IsTappable();
}

void RunJourney::PassAdsUntil(const std::function<bool()>& condition, double seconds)
{
    const bool reached = game.WaitFor(
        [&] {
            if (IsTappable("buttonCloseAd"))
                game.Tap(playtest::Target("buttonCloseAd").UncoveredPoint());
            return condition();
        },
        seconds);
    ASSERT_TRUE(reached);
}

void RunJourney::OpenFromHome(const std::string& tile, const std::string& scene)
{
    game.Play("until scene \"Talking Mode\"");
    Tap("buttonPlay");
    Tap(tile);
    game.Play(fmt::format("until scene \"{}\"", scene));
}

void RunJourney::PlayUntil(const std::function<void()>& botFrame, const std::function<bool()>& condition,
                           double seconds)
{
    const int frames = static_cast<int>(seconds / playtest::Driver::kFrameSeconds);
    for (int frame = 0; frame < frames && !condition(); ++frame)
        botFrame();
    ASSERT_TRUE(condition());
}

std::int64_t RunJourney::Coins()
{
    return MoneyDI::Coin().Amount().ToLong();
}

float RunJourney::Happiness()
{
    return BonkoDI::GetStatValue("happy");
}

}
