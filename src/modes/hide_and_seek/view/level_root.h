#pragma once

#include <vector>

#include "engine/core/component.h"
#include "modes/hide_and_seek/level_view.h"

namespace bonko::HideAndSeek {

class CoinView;
class UnitView;

/// The first root of a level scene: its spawn points, match time, coins and doors, and, once loading has placed
/// them, its units. A level scene opened by itself opens the mode at its level instead.
class LevelRoot : public Component {
public:
    std::vector<Ref<Object>> listCharacterPoint;
    /// Seconds of a match.
    float Duration = 0;

    /// What the match's logic sees of the level.
    LevelView view;
    std::vector<Ref<UnitView>> Units;
    /// The level's coins, as its builder placed them; its doors are in the view.
    std::vector<Ref<CoinView>> Coins;

    const std::vector<Ref<Object>>& ListCharacterPoint() const { return listCharacterPoint; }
    /// Adds a placed unit at the end of the list.
    void AddUnit(UnitView& unit);
    /// The unit nearest to the world origin goes first: the seeker.
    void SwapCharacterHasMinDistanceToFirstInList();

private:
    void OnCreate() override;
};

}
