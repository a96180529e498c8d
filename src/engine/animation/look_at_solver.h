#pragma once

#include <optional>

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {

/// Turns a head, and a little of the body, toward a point. It runs after the late updates and adds to the animated
/// pose, so a nod or a shake still shows. Straight ahead is the way that its own object faces.
class LookAtSolver : public Component {
public:
    Ref<Object> head;
    /// Optional; above the head in the tree.
    Ref<Object> body;
    /// In world space. With none it turns nothing.
    std::optional<Vec3> targetPosition;

    /// Multiplies the two shares. Clips key it as "lookWeight".
    float weight = 1;
    /// How much of the turn each takes.
    float headShare = 0.7f;
    float bodyShare = 0.2f;
    /// The largest turn, in degrees either way.
    float maxYaw = 60;
    float maxPitch = 35;

    Vec3 headPosition() const;

private:
    /// What the last solve did to a bone, so that it can be taken back where no animator has.
    struct Turned {
        Quat from = kNoRotation;
        std::optional<Quat> to;
    };
    struct System;

    void OnEnable() override;
    void OnDisable() override;
    void Solve();
    void Undo();

    Turned headTurn;
    Turned bodyTurn;
};

}
