#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class Image;
class Label;
class Sprite;
}

namespace bonko::TubeRace {

/// One place of the leaderboard: its rank, a name and a backdrop of three looks.
class LeaderBoardRow : public Component {
public:
    Ref<Label> textRank;
    Ref<Label> textName;
    Ref<Image> imageBg;
    std::shared_ptr<Sprite> spriteBgNormal;
    std::shared_ptr<Sprite> spriteBgGreen;
    std::shared_ptr<Sprite> spriteBgRed;

    void SetRank(int rank);
    void SetName(std::string_view name);
    void SetBgNormal() { SetBg(spriteBgNormal); }
    void SetBgGreen() { SetBg(spriteBgGreen); }
    void SetBgRed() { SetBg(spriteBgRed); }

private:
    void SetBg(const std::shared_ptr<Sprite>& sprite);
};

/// A ranking of six rows that slide in one after another, the player's in green among drawn names.
class LeaderBoard : public Component {
public:
    static constexpr float kFirstDelay = 2.5f;
    static constexpr float kRowDelay = 0.15f;
    static constexpr float kSlideSeconds = 0.35f;

    /// In rank order.
    std::vector<Ref<LeaderBoardRow>> listLeaderBoardRow;
    /// The rows slide to its x.
    Ref<Object> displayPoint;
    /// The opponents' names to draw from.
    std::vector<std::string> NameList;

    /// A rank outside the rows marks no row as the player's; rows beyond the names keep theirs.
    void ShowLeaderBoard(int playerRank);
};

}
