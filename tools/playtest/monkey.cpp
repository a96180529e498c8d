/*
 * Plays at random by drawing one weighted habit after another, with a short wait between them. All
 * randomness comes from the driver's own generator, so the order of draws decides what a seed
 * plays.
 */
#include "playtest/monkey.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "playtest/driver.h"
#include "playtest/interface_listing.h"
#include "playtest/on_screen.h"

namespace bonko::playtest {
namespace {

constexpr float kChanceOfAControl = 0.75f;

Vec2 Anywhere(RandomGenerator& random)
{
    return Vec2{random.Value(), random.Value()} * Screen::size();
}

Vec2 Aim(RandomGenerator& random)
{
    std::vector<Ref<Object>> controls = Controls();
    std::erase_if(controls, [](const Ref<Object>& control) { return !OnScreen::IsTappable(*control); });
    // About a quarter of the aims go anywhere on the screen even when controls are there.
    if (controls.empty() || random.Value() > kChanceOfAControl)
        return Anywhere(random);
    // IsTappable has already required a point, so there is one to dereference.
    return *OnScreen::Point(*random.Pick(controls));
}

void Tap(Driver& driver)
{
    driver.Tap(Aim(driver.random()));
}

void DoubleTap(Driver& driver)
{
    Tap(driver);
    // Reuses the finger's last position, since aiming again could pick another control.
    driver.Tap(driver.finger());
}

void Drag(Driver& driver)
{
    driver.Press(Aim(driver.random()));
    for (int leg = driver.random().Range(1, 4); leg > 0; --leg) {
        // Drawn in a statement of its own: C++ leaves the order of argument evaluation open, and
        // the draws must keep theirs.
        const Vec2 destination = Anywhere(driver.random());
        driver.MoveTo(destination, driver.random().Range(0.05f, 0.6f));
    }
    driver.Release();
}

void Hold(Driver& driver)
{
    driver.Press(Aim(driver.random()));
    driver.Wait(driver.random().Range(0.3f, 2.0f));
    driver.Release();
}

void Dawdle(Driver& driver)
{
    driver.Wait(driver.random().Range(1.0f, 5.0f));
}

void LeaveAndReturn(Driver& driver)
{
    Application::SetPaused(true);
    Dawdle(driver);
    Application::SetPaused(false);
    driver.Step();
}

struct Habit {
    int weight;
    void (*act)(Driver&);
};
constexpr Habit kHabits[] = {{58, Tap}, {6, DoubleTap}, {22, Drag}, {8, Hold}, {5, Dawdle}, {1, LeaveAndReturn}};

void ActOnce(Driver& driver)
{
    int roll = driver.random().Range(0, 100);
    for (const Habit& habit : kHabits) {
        // The weights add up to 100. A roll of 60 leaves 2 after Tap and -4 after DoubleTap, so
        // DoubleTap is chosen.
        if ((roll -= habit.weight) < 0)
            return habit.act(driver);
    }
}

}

void PlayLikeAMonkey(Driver& driver, double seconds)
{
    Application::SetPaused(false);
    // The end is checked only between actions, so the last one may run past it.
    for (const double end = Time::preciseUnscaledTime() + seconds; Time::preciseUnscaledTime() < end;) {
        ActOnce(driver);
        driver.Wait(driver.random().Range(0.0f, 0.4f));
    }
}

}
