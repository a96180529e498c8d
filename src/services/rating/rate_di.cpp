/*
 * Keeps two integers under one node of the default save and looks them up again at each call, so
 * nothing is cached here.
 */
#include "services/rating/rate_di.h"

#include "save/save_game.h"

namespace bonko::inline RateSystem::RateDI {
namespace {

SGNode Record()
{
    return SaveGame::Default()["rate"];
}

}

int OpenCount()
{
    return Record()["openCount"].GetInt();
}

void IncreaseOpenCount()
{
    Record()["openCount"].SetInt(OpenCount() + 1);
}

int StarRated()
{
    return Record()["starRated"].GetInt();
}

void SetStarRated(int stars)
{
    Record()["starRated"].SetInt(stars);
}

}
