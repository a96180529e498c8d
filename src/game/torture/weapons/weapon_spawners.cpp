/*
 * Puts weapons into play for the player's touches and for automatic fire. Both spawners take a
 * copy from the pool, find its kind by its class, and call `TakeControl` on the matching
 * controller of the same object. The automatic one also lists its controllers; whether it runs and
 * how long it has left both come from that list, which each update clears of stopped ones.
 */
#include "game/torture/weapons/weapon_spawners.h"

#include "base/type_name.h"
#include "data/items/weapon_di.h"
#include "data/items/weapon_table.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/torture/ragdoll_character.h"
#include "game/torture/weapons/auto_controllers.h"
#include "game/torture/weapons/gun_weapon.h"
#include "game/torture/weapons/player_controllers.h"
#include "game/torture/weapons/ray_gun_weapon.h"
#include "game/torture/weapons/throw_weapon.h"
#include "ui/input/pointer_over_ui_checker.h"

namespace bonko::inline Thudley::inline WeaponSystem {
namespace {

/// In the order of their slots.
constexpr std::array kAutoWeaponIds{"weapon_4", "weapon_5", "weapon_6"};

template <class Kind>
bool Is(const Weapon& weapon)
{
    // A class derived from `Kind` matches too, so the order of the tests matters if one kind ever
    // derives from another.
    return dynamic_cast<const Kind*>(&weapon) != nullptr;
}

void RefuseUnknownKind(Weapon& weapon)
{
    Log::Error("Not code for weapon: {}", TypeName(typeid(weapon)));
    // The copy is already out of its pool, so it has to be given back here.
    weapon.DestroySelf();
}

}

void WeaponPlayerSpawner::OnUpdate()
{
    if (!Input::pointerDown())
        return;
    if (!weaponTemplate)
        Log::Warning("The weapon template is empty");
    else if (!PointerOverUIChecker::IsOverUI())
        OnTouchDown();
}

void WeaponPlayerSpawner::SpawnWeapon(const Prefab<Weapon>& prefab)
{
    // A template tells its class only through a copy.
    Weapon& weapon = Weapon::TakeOut(prefab);
    if (Is<ThrowWeapon>(weapon))
        SpawnThrowWeapon(weapon);
    else if (Is<GunWeapon>(weapon))
        SpawnGunWeapon(weapon);
    else if (Is<RayGunWeapon>(weapon))
        SpawnRayGunWeapon(weapon);
    else
        RefuseUnknownKind(weapon);
}

void WeaponPlayerSpawner::SpawnThrowWeapon(Weapon& weapon)
{
    Start(weapon.object().Require<ThrowWeaponPlayerController>());
}

void WeaponPlayerSpawner::SpawnGunWeapon(Weapon& weapon)
{
    Start(weapon.object().Require<GunWeaponPlayerController>());
}

void WeaponPlayerSpawner::SpawnRayGunWeapon(Weapon& weapon)
{
    Start(weapon.object().Require<RayGunWeaponPlayerController>());
}

void WeaponPlayerSpawner::Start(WeaponController& controller)
{
    controller.TakeControl(ragdollCharacter->GetRandomBodyPoint(), camera);
}

// Looks only at the controller started last. Begun at 20 with an `autoTime` of 10, it gives 6 at
// time 24. The clamp covers a controller whose time is up but which is still in the list.
float WeaponAutoSpawner::secondsLeft() const
{
    // Also keeps `back()` from being called on an empty list.
    if (!IsAutoRunning())
        return 0;
    const WeaponAutoController& last = *listCurrentWeaponController.back();
    return std::max(last.TimeStartControl() + last.autoTime - Time::time(), 0.0f);
}

// Asks the whole table, while `StartAuto` goes through `kAutoWeaponIds`; a new automatic weapon
// has to be entered in both.
bool WeaponAutoSpawner::IsUnlockAnyWeaponCanAuto()
{
    return std::ranges::any_of(WeaponTable::Rows(),
                               [](const auto& row) { return row->hasAuto && WeaponDI::IsUnlocked(row->id); });
}

void WeaponAutoSpawner::StartAuto()
{
    for (size_t index = 0; index < kAutoWeaponIds.size(); ++index) {
        if (!WeaponDI::IsUnlocked(kAutoWeaponIds[index]))
            continue;
        const Prefab<Weapon> weaponTemplate = WeaponTable::GetTemplate(kAutoWeaponIds[index]);
        // Index 1 fills slots 1 and 4. A locked weapon leaves its two slots empty, as the others
        // do not move up. `at` throws if the list is too short.
        for (const size_t slot : {index, index + kAutoWeaponIds.size()})
            SpawnWeapon(weaponTemplate, listWeaponSlot.at(slot)->position());
    }
}

void WeaponAutoSpawner::StopAuto()
{
    // The list itself is left alone here; the next `OnUpdate` removes the stopped entries. A
    // controller that has stopped by itself since the last update only logs a warning.
    for (const Ref<WeaponAutoController>& controller : listCurrentWeaponController)
        controller->StopControl();
}

void WeaponAutoSpawner::OnUpdate()
{
    std::erase_if(listCurrentWeaponController, [](const auto& controller) { return !controller->IsControlling(); });
}

void WeaponAutoSpawner::SpawnWeapon(const Prefab<Weapon>& weaponTemplate, Vec3 position)
{
    // The copy has to be made before its class can be known, so even a thrown weapon is taken out
    // and then put back.
    Weapon& weapon = Weapon::TakeOut(weaponTemplate);
    if (Is<ThrowWeapon>(weapon))
        weapon.DestroySelf();
    else if (Is<GunWeapon>(weapon))
        SpawnGunWeapon(weapon, position);
    else if (Is<RayGunWeapon>(weapon))
        SpawnRayGunWeapon(weapon, position);
    else
        RefuseUnknownKind(weapon);
}

void WeaponAutoSpawner::SpawnGunWeapon(Weapon& weapon, Vec3 position)
{
    Start(weapon.object().Require<GunWeaponAutoController>(), position);
}

void WeaponAutoSpawner::SpawnRayGunWeapon(Weapon& weapon, Vec3 position)
{
    Start(weapon.object().Require<RayGunWeaponAutoController>(), position);
}

void WeaponAutoSpawner::Start(WeaponAutoController& controller, Vec3 position)
{
    // Placed first, because `TakeControl` runs the start hook, which should find the weapon in its
    // slot.
    controller.object().SetPosition(position);
    controller.TakeControl(ragdollCharacter->GetRandomBodyPoint(), camera);
    // Appending keeps the newest controller at the back, where `secondsLeft` looks for it.
    listCurrentWeaponController.emplace_back(controller);
}

}
