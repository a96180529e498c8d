/*
 * Builds a six-row leader board in code, runs it through simulated time and reads back its labels,
 * sprites and positions. The fixture creates the rows and hands them to the board; a test then
 * fills NameList, calls ShowLeaderBoard with the player's rank and checks the outcome. NameList
 * has to be filled before that call, because the names for the other rows are drawn from it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "modes/tube_race/leader_board.h"
#include "support/engine_test.h"

namespace bonko::TubeRace {
namespace {

std::shared_ptr<Sprite> Square()
{
    return std::make_shared<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)");
}

/// Six rows standing off to the left of where they are shown.
class TubeRaceLeaderBoardTest : public EngineTest {
protected:
    TubeRaceLeaderBoardTest()
    {
        board.displayPoint = root.AddChild("displayPoint", {100, 0, 0});
        for (int i = 0; i < 6; ++i) {
            Object& place = root.AddChild(fmt::format("row_{}", i), {-500, -60.0f * i, 0});
            auto& row = place.Add<LeaderBoardRow>();
            row.textRank = place.AddChild("rank").Add<Label>();
            row.textName = place.AddChild("name").Add<Label>();
            row.imageBg = place.AddChild("bg").Add<Image>();
            row.spriteBgNormal = normal;
            row.spriteBgGreen = green;
            board.listLeaderBoardRow.push_back(row);
        }
    }

    // The pointer to member picks the column, so one helper reads either the ranks or the names,
    // in row order.
    std::vector<std::string> Texts(Ref<Label> LeaderBoardRow::*label) const
    {
        std::vector<std::string> texts;
        for (const Ref<LeaderBoardRow>& row : board.listLeaderBoardRow)
            texts.push_back(((*row).*label)->text());
        return texts;
    }

    // Members are initialised in declaration order and before the constructor body, so root exists
    // when board is added to it, and both sprites exist when the rows take them.
    Object& root = Object::Create("leaderBoard");
    LeaderBoard& board = root.Add<LeaderBoard>();
    std::shared_ptr<Sprite> normal = Square();
    std::shared_ptr<Sprite> green = Square();
};

TEST_F(TubeRaceLeaderBoardTest, ThePlayersRowIsGreenAmongSixDrawnNamesAndTheRowsSlideInOneByOne)
{
    board.NameList = {"Ada", "Bo", "Cy", "Dee", "Eli", "Fay", "Gus", "Hal"};
    board.ShowLeaderBoard(3);

    EXPECT_EQ(Texts(&LeaderBoardRow::textRank), (std::vector<std::string>{"1st", "2nd", "3rd", "4th", "5th", "6th"}));
    const std::vector<std::string> names = Texts(&LeaderBoardRow::textName);
    EXPECT_EQ(names[2], "Player");
    EXPECT_EQ(board.listLeaderBoardRow[2]->imageBg->sprite, green);
    // The set drops duplicates: six names less "Player" leave 5 only if no name was drawn twice.
    std::set<std::string> drawn(names.begin(), names.end());
    drawn.erase("Player");
    EXPECT_EQ(drawn.size(), 5u);
    for (const std::string& name : drawn)
        EXPECT_NE(std::ranges::find(board.NameList, name), board.NameList.end()) << name;

    const auto x = [&](size_t row) { return board.listLeaderBoardRow[row]->object().position().x; };
    RunSeconds(LeaderBoard::kFirstDelay + LeaderBoard::kSlideSeconds + 0.05f);
    EXPECT_NEAR(x(0), 100, 0.01f);
    // The last row starts five row delays after the first, so it is still on its way here.
    EXPECT_LT(x(5), 0);
    RunSeconds(5 * LeaderBoard::kRowDelay);
    EXPECT_NEAR(x(5), 100, 0.01f);
    // The slide moves x alone: row 5 keeps the y it was built with, -60 * 5.
    EXPECT_FLOAT_EQ(board.listLeaderBoardRow[5]->object().position().y, -300);
}

TEST_F(TubeRaceLeaderBoardTest, TooFewNamesOrARankOffTheBoardLeaveRowsAsTheyWere)
{
    // Two names can fill two of the six rows, and rank 9 matches no row, so nobody is shown as the
    // player.
    board.NameList = {"Ada", "Bo"};
    board.ShowLeaderBoard(9);
    const std::vector<std::string> names = Texts(&LeaderBoardRow::textName);
    EXPECT_EQ(std::ranges::count(names, ""), 4);
    EXPECT_EQ(std::ranges::count(names, "Player"), 0);
}

}
}
