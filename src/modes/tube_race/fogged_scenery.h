#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/box.h"

namespace bonko {
class MeshRenderer;
}

namespace bonko::TubeRace {

/// Whether every point of the box lies deeper than `depth` in front of an eye looking along `forward`.
bool WhollyDeeperThan(const Box& box, Vec3 eye, Vec3 forward, float depth);

/// Switches off the pieces of still scenery that lie wholly past the end of the fog, where every pixel of them would
/// be the fog's own colour: the far landscape and track cost nothing, and nothing on screen changes.
class FoggedScenery : public Component {
public:
    /// The camera's object.
    Ref<Object> eye;
    /// Its children's renderers are the pieces, which must never move.
    Ref<Object> scenery;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    struct Piece {
        Ref<MeshRenderer> renderer;
        Box bounds;
    };
    std::vector<Piece> pieces;
};

}
