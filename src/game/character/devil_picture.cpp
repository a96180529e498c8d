#include "game/character/devil_picture.h"

#include "data/records/bonko_di.h"
#include "engine/core/resources.h"
#include "engine/gui/image.h"
#include "engine/gui/sprite.h"

namespace bonko::inline CharacterSystem {

void DevilPicture::OnCreate()
{
    BonkoDI::OnDevilModeChanged().SubscribeUntilDestroy([this](bool) { Show(); }, this);
}

void DevilPicture::OnEnable()
{
    // A popup is built once for its scene, and at home he may die and come back a devil before it opens.
    Show();
}

void DevilPicture::Show()
{
    image->sprite = Resources::Require<Sprite>(BonkoDI::IsDevil() ? picture + "_devil" : picture);
}

}
