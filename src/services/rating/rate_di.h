#pragma once

/// The saved record of rating prompts.
namespace bonko::inline RateSystem::RateDI {

/// How often the player has been asked.
int OpenCount();
void IncreaseOpenCount();
/// The stars last chosen; 0 for none.
int StarRated();
void SetStarRated(int stars);

}
