#pragma once

#include <vector>

#include "game/torture/weapons/weapon.h"

namespace bonko {
class Camera;
}

namespace bonko::inline Thudley {
class RagdollCharacter;
}

namespace bonko::inline Thudley::inline WeaponSystem {

class WeaponAutoController;
class WeaponController;

/// While it is enabled, puts a weapon under every touch that does not begin on the interface.
class WeaponPlayerSpawner : public Component {
public:
    Ref<Camera> camera;
    Prefab<Weapon> weaponTemplate;
    Ref<RagdollCharacter> ragdollCharacter;

    const Prefab<Weapon>& WeaponTemplate() const { return weaponTemplate; }
    void SetWeaponTemplate(Prefab<Weapon> value) { weaponTemplate = std::move(value); }
    void OnTouchDown() { SpawnWeapon(weaponTemplate); }
    /// Under the pointer, aimed at a random point of the ragdoll.
    void SpawnWeapon(const Prefab<Weapon>& weaponTemplate);

private:
    void OnUpdate() override;

    /// Each hands the weapon to the controller of its kind.
    void SpawnThrowWeapon(Weapon& weapon);
    void SpawnGunWeapon(Weapon& weapon);
    void SpawnRayGunWeapon(Weapon& weapon);
    void Start(WeaponController& controller);
};

/// Sets up a pair of each automatic weapon that the player owns.
class WeaponAutoSpawner : public Component {
public:
    /// At least six. A pair takes slots three apart.
    std::vector<Ref<Object>> listWeaponSlot;
    Ref<Camera> camera;
    Ref<RagdollCharacter> ragdollCharacter;

    /// True until the update after the last weapon has stopped.
    bool IsAutoRunning() const { return !listCurrentWeaponController.empty(); }
    /// Until the running weapons stop by themselves; 0 when there are none.
    float secondsLeft() const;
    static bool IsUnlockAnyWeaponCanAuto();
    void StartAuto();
    void StopAuto();
    /// A thrown weapon has no automatic form, and is passed over.
    void SpawnWeapon(const Prefab<Weapon>& weaponTemplate, Vec3 position);

private:
    void OnUpdate() override;

    /// Each hands the weapon to the controller of its kind.
    void SpawnGunWeapon(Weapon& weapon, Vec3 position);
    void SpawnRayGunWeapon(Weapon& weapon, Vec3 position);
    void Start(WeaponAutoController& controller, Vec3 position);

    std::vector<Ref<WeaponAutoController>> listCurrentWeaponController;
};

}
