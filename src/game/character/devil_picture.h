#pragma once

#include <string>

#include "engine/core/component.h"

namespace bonko {
class Image;
}

namespace bonko::inline CharacterSystem {

/// Shows a picture of the character in the form that the saved game gives him: its devil twin, the same name with
/// "_devil" after it, while he is a devil. It is chosen each time the picture is shown and whenever he changes form.
class DevilPicture : public Component {
public:
    Ref<Image> image;
    /// The normal form's picture, as a path under the assets ("ui/bonko_waving").
    std::string picture;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Show();
};

}
