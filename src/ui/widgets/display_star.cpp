/*
 * Shows a rating as a row of stars, either by making children from templates or by changing
 * sprites on existing images. Both ask RowFor for the level reached and the number of stars lit in
 * it, then fill the rest of the row from the level below.
 */
#include "ui/widgets/display_star.h"

#include "base/log.h"
#include "engine/gui/image.h"

namespace bonko::inline Vorlan::inline UI {

namespace {

struct StarRow {
    int level;
    /// How many stars of that level there are.
    int lit;
};

StarRow RowFor(int stars, int perLevel, int levelCount)
{
    const int shown = std::clamp(stars, 0, perLevel * levelCount);
    // With 5 in a level, 7 stars give level 1 with 2 lit. Taking one off first keeps 5 stars at
    // level 0 with all 5 lit. The maximum is for zero stars, where one star in a level would give
    // -1.
    const int level = std::max(0, (shown - 1) / perLevel);
    return {level, shown - level * perLevel};
}

}

void DisplayStar::SetStar(int numberStar)
{
    m_numberStar = std::max(0, numberStar);
    // Before the checks, so a setup that cannot be shown leaves the row empty.
    RemoveStars();
    const int levelCount = int(m_starLevelTemplates.size());
    if (levelCount == 0 || m_numberStarPerLevel <= 0)
        return Log::Error("{} has no stars to show", object().path());
    if (m_numberStar > m_numberStarPerLevel * levelCount)
        Log::Error("Không có star template cho level {} ({})", (m_numberStar - 1) / m_numberStarPerLevel,
                   object().path());

    const auto [level, lit] = RowFor(m_numberStar, m_numberStarPerLevel, levelCount);
    AddStars(m_starLevelTemplates[level], lit);
    if (m_displayStarPreviousLevel)
        AddStars(level == 0 ? m_starEmptyTemplate : m_starLevelTemplates[level - 1], m_numberStarPerLevel - lit);
}

void DisplayStar::RemoveStars()
{
    for (const Ref<RectTransform>& rect : object().GetAllInChildren<RectTransform>(Search::IncludeInactive)) {
        // The search also finds this object and the rects nested in a star. The first must stay,
        // and the nested ones are already gone once their star is destroyed, hence the null test.
        if (rect && &rect->object() != &object())
            DestroyNow(rect->object());
    }
}

void DisplayStar::AddStars(const Prefab<>& star, int count)
{
    for (int i = 0; i < count; ++i) {
        const Ref<Object> copy = Instantiate(star, {.parent = object()});
        if (m_resizeStar)
            RectOf(*copy).SetSizeDelta(m_sizeStar);
    }
}

void DisplayStarUseChild::SetStar(int numberStar)
{
    m_numberStar = numberStar;
    const int slots = int(m_listStarImage.size());
    const int levelCount = int(m_spriteLevels.size()) - 1;
    if (slots == 0 || levelCount < 1)
        return Log::Error("{} has no stars to show", object().path());

    const auto [level, lit] = RowFor(numberStar, slots, levelCount);
    for (int i = 0; i < slots; ++i) {
        Image& image = *m_listStarImage[i];
        const bool shown = i < lit || m_displayPreviousLevel;
        image.object().SetActive(shown);
        // Sprite 0 is the empty star, so lit stars use level + 1 and the rest use level. With 5
        // images, 7 stars give two of sprite 2 and three of sprite 1.
        if (shown)
            image.sprite = m_spriteLevels[i < lit ? level + 1 : level];
    }
}

}
