#pragma once

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "modes/prototype/releasable.h"

namespace bonko::prototype {

/// Drives in along its forward axis, stops at a line, shells him a few times and drives back out.
class atkTank : public Component {
public:
    /// Units a second; negative on the way back.
    float speed = 3;
    /// It stops once its x passes this.
    float posXstop = -1;
    float atkCD = 3;
    Ref<Object> firePoint;
    float forceCount = 12;
    int scoreAtk = 10;
    Prefab<> fxFire;
    Prefab<> bullet;
    int atkNumMax = 5;
    int atkNum = 0;
    float timeTemp = 0;
    bool stopDO = false;
    Ref<Object> playerPoint;
    Ref<Object> tankHead;
    float posXbegin = 0;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void Drive();
    void Fire();
};

/// Calls a tank in, unless one is out already, and goes as soon as the finger lets go of it.
class atkTankGun : public Component, public Releasable {
public:
    /// The template of a tank; the resource "atkTank" by default.
    Prefab<> tank;

    void mouseUp() override;

private:
    void OnFirstFrame() override;
};

}
