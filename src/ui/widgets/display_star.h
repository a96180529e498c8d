#pragma once

#include <memory>
#include <vector>

#include "engine/core/prefab.h"

namespace bonko {
class Image;
class Sprite;
}

// A rating in levels: a row fills with stars of the first level, then with stars of the second over those, and so on.
// A rating beyond the last level shows that level full.
namespace bonko::inline Vorlan::inline UI {

/// Makes its stars as children, in place of any that it has.
class DisplayStar : public Component {
public:
    int m_numberStarPerLevel = 5;
    /// Fills the rest of the row with stars of the level before, or with empty ones.
    bool m_displayStarPreviousLevel = true;
    bool m_resizeStar = false;
    Vec2 m_sizeStar{1};
    Prefab<> m_starEmptyTemplate;
    std::vector<Prefab<>> m_starLevelTemplates;

    int NumberStarCurrent() const { return m_numberStar; }
    void SetStar(int numberStar);

private:
    void RemoveStars();
    void AddStars(const Prefab<>& star, int count);

    int m_numberStar = 0;
};

/// Changes the sprites of images that exist already.
class DisplayStarUseChild : public Component {
public:
    bool m_displayPreviousLevel = true;
    /// The first is the empty star.
    std::vector<std::shared_ptr<Sprite>> m_spriteLevels;
    std::vector<Ref<Image>> m_listStarImage;

    int NumberStarCurrent() const { return m_numberStar; }
    void SetStar(int numberStar);

private:
    int m_numberStar = 0;
};

}
