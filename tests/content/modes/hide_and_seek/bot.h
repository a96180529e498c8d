#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/ref.h"
#include "modes/hide_and_seek/level_grid.h"
#include "playtest/driver.h"

namespace bonko::HideAndSeek {

class GameManager;
class LevelRoot;
class UnitView;

/// How the bot plays its unit.
enum class Role {
    /// Runs once to the corner farthest from the seekers' start and keeps still there.
    Hide,
    /// Heads for the nearest hider still free.
    Seek,
    /// Hides, but heads for any caught hider to free it.
    Rescue,
};

/// Plays one level of the mode through the stick alone, looking at the scene to steer, and checks the level and its
/// units as it goes: nobody stands in a wall, and no walking AI unit stays stuck.
class Bot {
public:
    /// Opens the mode at that level, up to its menu.
    Bot(playtest::Driver& game, int level, Role role);

    /// Every spawn point and coin can be walked to from the first spawn point.
    void ExpectAllReachable() const;
    /// Chooses the bot's side in the menu.
    void Start();
    /// Plays until the match ends or `seconds` have passed; true once it has ended.
    bool PlayFor(double seconds);
    /// Plays the whole match; true once it has ended.
    bool Play() { return PlayFor(grid.duration + 10); }
    /// The match has ended and the end screen is up.
    bool Ended() const;
    /// The coins that the match HUD shows.
    int Coins() const;

    GameManager* Manager() const;

private:
    struct Track {
        Vec3 from{0};
        double since = 0;
    };

    const UnitView* Me() const;
    std::optional<Vec3> Goal(const UnitView& me);
    std::optional<Vec3> Hideout(Vec3 at);
    void Steer();
    void Check();
    IVec2 CellOf(Vec3 at) const;

    playtest::Driver& game;
    Role role;
    LevelGrid grid;
    Ref<LevelRoot> root;
    std::map<const UnitView*, Track> tracks;
    std::optional<Vec3> hideout;
    double elapsed = 0;
};

/// Waits until one of those objects or an ad is active, and closes the ad: the one that may come before the end screen
/// holds the game's time until it is closed.
void CloseTheAdUntilShown(playtest::Driver& game, std::initializer_list<std::string_view> names);

}
