#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
struct Material;
}

namespace bonko::HideAndSeek {

class EndGameHud;
class GameHud;
class MenuHud;
class UnitsHolderHud;
class UnitView;
namespace Camera {
class CameraFollower;
}
namespace UI::Pool {
class ComponentPoolFactory;
}

/// The mode scene's holder of its HUDs, camera, pools and unit templates.
class GameView : public Component {
public:
    /// Builds a unit into an empty object.
    using UnitTemplate = std::function<UnitView&(Object&)>;

    Ref<HideAndSeek::MenuHud> MenuHud;
    Ref<HideAndSeek::GameHud> GameHud;
    Ref<HideAndSeek::UnitsHolderHud> UnitsHolderHud;
    Ref<HideAndSeek::EndGameHud> EndGameHud;
    Ref<Camera::CameraFollower> CameraFollower;
    Ref<UI::Pool::ComponentPoolFactory> CagesPool, SparksEffectPool, StepsEffectPool;
    /// Laid over the player's body.
    std::vector<std::shared_ptr<Material>> OutlineMaterials;
    std::vector<UnitTemplate> listUnitViewTemplate;
};

}
