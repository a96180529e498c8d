/*
 * Hands the match time to the view that the logic reads, and sends a level scene opened by itself
 * on to the mode, saving its level first. Units and view.Units hold the same units in the same
 * order, so both adding and swapping must change the two lists together.
 */
#include "modes/hide_and_seek/view/level_root.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "modes/hide_and_seek/progress.h"
#include "modes/hide_and_seek/view/door_view.h"
#include "modes/hide_and_seek/view/unit_view.h"

namespace bonko::HideAndSeek {

namespace {

constexpr std::string_view kModeScene = "Hide And Seek";

}

void LevelRoot::OnCreate()
{
    view.Duration = Duration;
    Scene& active = Scenes::active();
    if (active.buildIndex == 0 || Scenes::FindLoaded(kModeScene))
        return;
    GameModel model = GameModel::Load();
    model.Level = GetLevelFromSceneName::Get(active.name);
    model.Save();
    Scenes::Load(kModeScene);
}

void LevelRoot::AddUnit(UnitView& unit)
{
    Units.emplace_back(unit);
    view.Units.push_back(&unit);
}

void LevelRoot::SwapCharacterHasMinDistanceToFirstInList()
{
    size_t nearest = 0;
    // Squared distances rank the units as plain distances would, and of two equally near units the
    // earlier stays.
    float best = std::numeric_limits<float>::max();
    for (size_t index = 0; index < view.Units.size(); ++index) {
        const Vec2 at = view.Units[index]->Position();
        if (const float distance = glm::dot(at, at); distance < best) {
            best = distance;
            nearest = index;
        }
    }
    if (nearest == 0)
        return;
    std::swap(Units[0], Units[nearest]);
    std::swap(view.Units[0], view.Units[nearest]);
}

}
