#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace bonko {
class Animator;
class Image;
class Label;
class Sprite;
}

namespace bonko::prototype {

class control;

/// Runs the prototype's game scene: the character, the coins that hits pay, the power bar and its reward, and the
/// weapon choice.
class gameManage : public Component {
public:
    /// Only the first is ever shown: the scene chooses it as it opens.
    std::vector<Ref<Object>> charObj;
    /// By weapon number.
    std::vector<Prefab<>> atkObj;
    std::vector<std::shared_ptr<Sprite>> wqImage;
    std::vector<Ref<Object>> autoFirePoint;
    /// Seconds that a weapon stays on an automatic place.
    float autoFireCD = 10;
    Ref<Label> coinText;
    int coinCount = 0;
    /// Shown when a weapon is unlocked; an "Image" inside it shows the weapon.
    Ref<Object> getAtkObjUI;
    std::vector<Ref<Object>> partsObj;
    /// The coin counter's, on the coin label's parent; told to "play" on every payment.
    Ref<Animator> coinAni;
    Ref<Image> FillPower;
    Ref<Object> fillPowerreward;
    /// Fill a second, added once for each coin that flies.
    float powerToFill = 3;
    Prefab<> coinVfx;
    Ref<control> touch;

    /// What a hit pays.
    void coinAdd(int n);
    void addrewardx1(int reward);
    void addrewardx2();
    void CompleteMethod(bool completed, std::string_view advertiser);

    void selectweaponbeachball() { btnAtkObj(0); }
    void SelectWeaponknife() { btnAtkObj(1); }
    void SelectWeaponUmbrealla() { btnAtkObj(2); }
    void SelectWeaponlaserGun() { btnAtkObj(3); }
    void SelectWeaponBazoka() { btnAtkObj(4); }
    void SelectWeaponfiregun() { btnAtkObj(5); }
    void btnAtkObj(int num);
    void getAtkObj(int num);
    /// Puts a copy of the weapon on the first free automatic place, for `autoFireCD` seconds.
    void btnAutoFire(int num);
    void showAds();
    void closethis(Object& object);

    /// Whether an automatic place is still free.
    bool openDO() const;
    /// Writes a balance that has changed into the counter.
    void ShowBalance(int coins);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void FillPowerBar();
};

/// The scene's manager, found by its tag; none outside the game scene.
Ref<gameManage> FindGameManage();

}
