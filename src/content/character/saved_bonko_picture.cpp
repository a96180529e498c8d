/*
 * Adds a `DevilPicture` to the image's own object and tells it which image and base name to use.
 */
#include "content/character/saved_bonko_picture.h"

#include "engine/core/object.h"
#include "engine/gui/image.h"
#include "game/character/devil_picture.h"

namespace bonko {

void AttachSavedBonkoPicture(Image& image, std::string_view name)
{
    auto& picture = image.object().Add<DevilPicture>();
    picture.image = image;
    picture.picture = name;
}

}
