/*
 * Pushes the progress of the clean stat to the character, once in the first frame and again
 * whenever a change of that stat is announced.
 */
#include "game/character/update_stat_data_to_bonko.h"

#include "data/records/bonko_di.h"

namespace bonko::inline CharacterSystem {

void UpdateStatDataToBonko::OnCreate()
{
    BonkoDI::OnStatValueChanged().SubscribeUntilDestroy(
        [this](const std::string& statId) {
            if (statId == BonkoStatIdDefine::clean)
                ShowCleanness();
        },
        this);
}

void UpdateStatDataToBonko::ShowCleanness()
{
    character->SetCleanProgress(BonkoDI::GetStatProgress(BonkoStatIdDefine::clean));
}

}
