/*
 * Fills and animates the ranking in a single call. `ShowLeaderBoard` first marks the player's row,
 * then walks the rows in rank order, giving each its place, a shuffled name if it is an
 * opponent's, and a delayed slide to a shared x. Row setters skip a label or image that is not
 * set.
 */
#include "modes/tube_race/leader_board.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/tween/tween.h"
#include "modes/tube_race/race_board.h"

namespace bonko::TubeRace {
namespace {

constexpr size_t kRows = 6;

/// The first `count` of the names after a shuffle that swaps each with one drawn from it to the end.
std::vector<std::string> DrawNames(std::vector<std::string> names, size_t count)
{
    for (size_t i = 0; i + 1 < names.size(); ++i)
        std::swap(names[i],
                  names[static_cast<size_t>(Random().Range(static_cast<int>(i), static_cast<int>(names.size())))]);
    names.resize(std::min(count, names.size()));
    return names;
}

}

void LeaderBoardRow::SetRank(int rank)
{
    if (textRank)
        textRank->SetText(PlaceLabel(rank));
}

void LeaderBoardRow::SetName(std::string_view name)
{
    if (textName)
        textName->SetText(name);
}

void LeaderBoardRow::SetBg(const std::shared_ptr<Sprite>& sprite)
{
    if (imageBg)
        imageBg->sprite = sprite;
}

void LeaderBoard::ShowLeaderBoard(int playerRank)
{
    // Rank 0 wraps to a huge index here; the test below turns it away, and no row in the loop
    // matches it.
    const size_t player = static_cast<size_t>(playerRank - 1);
    if (playerRank >= 1 && player < listLeaderBoardRow.size() && listLeaderBoardRow[player]) {
        listLeaderBoardRow[player]->SetBgGreen();
        listLeaderBoardRow[player]->SetName("Player");
    }
    const std::vector<std::string> names = DrawNames(NameList, kRows);
    for (size_t i = 0; i < listLeaderBoardRow.size(); ++i) {
        const Ref<LeaderBoardRow>& row = listLeaderBoardRow[i];
        if (!row)
            continue;
        row->SetRank(static_cast<int>(i) + 1);
        // Names go by row index, so with the player third `names[2]` stays unused.
        if (i != player && i < names.size())
            row->SetName(names[i]);
        if (!displayPoint)
            continue;
        const Vec3 at = row->object().position();
        // With the delays as set, the first row starts at 2.5 s and the sixth at 3.25 s.
        tween::Move(row->object(), {displayPoint->position().x, at.y, at.z}, kSlideSeconds)
            .SetDelay(kFirstDelay + kRowDelay * static_cast<float>(i))
            .SetEase(Ease::OutBack);
    }
}

}
