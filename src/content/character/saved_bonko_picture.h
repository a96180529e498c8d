#pragma once

#include <string_view>

namespace bonko {

class Image;

/// Makes a picture of Bonko show him as the saved game has him: while he is a devil, its devil twin `NAME_devil`.
/// `name` is the picture that `image` shows in his normal form.
void AttachSavedBonkoPicture(Image& image, std::string_view name);

}
