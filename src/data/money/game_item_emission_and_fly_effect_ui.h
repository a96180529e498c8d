#pragma once

#include <string_view>

#include "ui/widgets/emission_and_fly_effect_ui.h"

namespace bonko {
class Sprite;
}

namespace bonko::inline Vorlan::inline UI {

/// A burst whose cells show a game item's icon. The cell template has an `Image` at its root.
class GameItemEmissionAndFlyEffectUI : public EmissionAndFlyEffectUI {
public:
    using EmissionAndFlyEffectUI::Play;

    /// The item's id, and then the arguments of any other form: `Play("food_3", icon, plate, 1)`.
    template <class... Args>
    void Play(std::string_view gameItemId, Args&&... args)
    {
        UseIconOf(gameItemId);
        EmissionAndFlyEffectUI::Play(std::forward<Args>(args)...);
    }

private:
    void UseIconOf(std::string_view gameItemId);
    Ref<Object> CreateCell() override;

    std::shared_ptr<Sprite> currentGameItemIcon;
};

}
