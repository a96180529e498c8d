/*
 * Keeps the best scores of two modes and one death flag straight in the default save, with no copy
 * in memory. Both score setters share one helper that only ever raises the saved value, so callers
 * may report a score without comparing it first.
 */
#include "data/records/mode_records.h"

#include "save/save_game.h"

namespace bonko {
namespace {

constexpr const char* kRace = "raceMode";
constexpr const char* kFlappy = "flappyBirdMode";

SGNode HighScoreNode(const char* mode)
{
    return SaveGame::Default()[mode]["highScore"];
}

void RaiseHighScore(const char* mode, int score)
{
    // Strictly less, so a tie writes nothing: with 12 saved, 12 is ignored and 13 is stored.
    if (const SGNode best = HighScoreNode(mode); best.GetInt() < score)
        best.SetInt(score);
}

SGNode TortureDeathNode()
{
    return SaveGame::Default()["tortureMode"]["isDie"];
}

}

int RaceModeDI::HighScore()
{
    return HighScoreNode(kRace).GetInt();
}

void RaceModeDI::SetHighScoreIfGreater(int newHighScore)
{
    RaiseHighScore(kRace, newHighScore);
}

int FlappyBirdModeDI::HighScore()
{
    return HighScoreNode(kFlappy).GetInt();
}

void FlappyBirdModeDI::SetHighScoreIfGreater(int newHighScore)
{
    RaiseHighScore(kFlappy, newHighScore);
}

bool TortureModeDI::IsDie()
{
    return TortureDeathNode().GetBool();
}

void TortureModeDI::SetIsDie(bool active)
{
    TortureDeathNode().SetBool(active);
}

}
