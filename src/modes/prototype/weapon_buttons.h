#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace bonko {
class Label;
}

namespace bonko::prototype {

class gameManage;

/// Where a button or any other object sits in its parent; on a screen, from its anchors.
Vec3 PlaceOf(Object& button);
void Place(Object& button, Vec3 place);
/// Far to the left of its parent.
void MoveOutOfSight(Object& button);
inline constexpr Vec3 kOutOfSight{-2000, 0, 0};
/// Shows the automatic button and its clock beside one of a weapon's buttons, unless the weapon has none.
void ShowAutoControls(Object& weaponButton);

/// One of a weapon's three buttons, told apart by its object's name: "btnAtkObj" chooses the weapon, "btnAutoFire"
/// puts it on an automatic place, "btnUnlock" buys it. Its siblings are the other two and a "timeText" label.
class btncontrol : public Component {
public:
    int atkObjNum = 0;
    /// Seconds before an automatic weapon's button comes back.
    float autoFireCD = 10;
    int unlockPiece = 100;
    bool autoDO = false;
    float lastTime = -1000;
    /// What the clock reads, as "minutes:seconds".
    std::string textTime = "0:0";
    Ref<Label> timeText;
    Ref<gameManage> gm;

    /// Brings back every automatic button that is not counting down.
    static void ShowIdleAutoButtons();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void Press();
    void ChooseWeapon();
    void StartAutoFire();
    void Unlock();
    Routine ComeBack();
    Ref<Object> Sibling(std::string_view name) const;

    Vec3 homePosition{0};
};

}
