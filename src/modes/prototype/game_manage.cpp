/*
 * Runs the prototype game scene: it shows the chosen character and bought parts, pays coins for
 * hits, fills the power bar and places weapons. The balance lives in the key-value store, and
 * ShowBalance keeps the copy and the label here in step with it. Weapons are placed either by
 * hand, through the `touch` control, or on automatic places, which an autoFireCD on the weapon
 * takes and frees again.
 */
#include "modes/prototype/game_manage.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/platform/key_value_store.h"
#include "modes/prototype/auto_fire.h"
#include "modes/prototype/control.h"
#include "modes/prototype/economy.h"
#include "modes/prototype/tags.h"
#include "modes/prototype/weapon_buttons.h"

namespace bonko::prototype {
namespace {

/// Hits pay one coin effect, and one more for every five coins.
constexpr int kCoinsPerEffect = 5;
/// What a completed rewarded ad would have paid.
constexpr int kRewardedPrize = 1000;

}

Ref<gameManage> FindGameManage()
{
    const Ref<Object> holder = Scenes::FindWithTag(kGameManageTag);
    return holder ? holder->Get<gameManage>() : Ref<gameManage>();
}

void gameManage::OnCreate()
{
    // Set on creation, before OnFirstFrame reads the key to pick the character.
    KeyValueStore::SetInt("charNum", 0);
}

void gameManage::OnFirstFrame()
{
    // All characters are hidden first, so just the chosen one can be seen; a number outside the
    // list leaves none.
    for (const Ref<Object>& character : charObj)
        character->SetActive(false);
    const int chosen = KeyValueStore::GetInt("charNum");
    if (CheckIndex("character", chosen, charObj.size()))
        charObj[static_cast<size_t>(chosen)]->SetActive(true);
    if (coinText)
        if (Object* counter = coinText->object().parent())
            coinAni = counter->Get<Animator>();
    ShowBalance(Coins());
    // The control creates weapons from its own list, so it needs this one before the first press.
    touch->atkObj = atkObj;
    for (size_t part = 0; part < partsObj.size(); ++part)
        partsObj[part]->SetActive(KeyValueStore::GetInt(NumberedKey("parts", static_cast<int>(part))) == 1);
}

void gameManage::ShowBalance(int coins)
{
    coinCount = coins;
    ShowCoins(coinText, coins);
}

void gameManage::coinAdd(int n)
{
    ShowBalance(AddCoins(n));
    if (coinAni)
        coinAni->SetTrigger("play");
    const Ref<Object> aim = Scenes::FindWithTag(kPlayerPointTag);
    // Whole-number division: 4 coins give 4 / 5 + 1 = 1 effect, and 12 give 12 / 5 + 1 = 3.
    for (int coin = 0; coin < n / kCoinsPerEffect + 1; ++coin) {
        if (coinVfx && aim)
            Instantiate(coinVfx, {.position = aim->position()});
        // Runs once per effect, even when no effect can be shown, so a hit worth 12 coins fills
        // the bar three steps.
        FillPowerBar();
    }
}

void gameManage::FillPowerBar()
{
    if (!FillPower)
        return;
    if (FillPower->fillAmount() < 1)
        FillPower->SetFillAmount(FillPower->fillAmount() + powerToFill * Time::deltaTime());
    if (FillPower->fillAmount() == 1 && fillPowerreward)
        fillPowerreward->SetActive(true);
}

// Collecting the reward empties the bar and hides the offer, so that filling can begin again.
void gameManage::addrewardx1(int reward)
{
    FillPower->SetFillAmount(0);
    ShowBalance(AddCoins(reward));
    fillPowerreward->SetActive(false);
    Log::Info("Show Inter");
}

void gameManage::addrewardx2()
{
    Log::Info("Show Rewarded");
    Log::Info("ads x 2 only on device (not working on editor)");
}

void gameManage::CompleteMethod(bool completed, std::string_view advertiser)
{
    Log::Info("Closed rewarded from: {} -> Completed {}", advertiser, completed ? "True" : "False");
    // An ad closed early pays nothing and leaves the bar and the offer in place.
    if (!completed)
        return;
    FillPower->SetFillAmount(0);
    ShowBalance(AddCoins(kRewardedPrize));
    fillPowerreward->SetActive(false);
}

void gameManage::btnAtkObj(int num)
{
    if (!CheckIndex("weapon", num, atkObj.size()))
        return;
    // Only the choice changes; the control uses it at the next press on the ground.
    touch->objNum = num;
}

void gameManage::getAtkObj(int num)
{
    if (!CheckIndex("weapon icon", num, wqImage.size()))
        return;
    getAtkObjUI->SetActive(true);
    if (const Ref<Object> picture = getAtkObjUI->FindDescendant("Image"))
        picture->Require<Image>().sprite = wqImage[static_cast<size_t>(num)];
}

// An active place is a free one, since the weapon on it keeps it switched off.
bool gameManage::openDO() const
{
    return std::ranges::any_of(autoFirePoint, [](const Ref<Object>& place) { return place->activeSelf(); });
}

void gameManage::btnAutoFire(int num)
{
    if (!CheckIndex("weapon", num, atkObj.size()))
        return;
    const auto place = std::ranges::find_if(autoFirePoint, [](const Ref<Object>& spot) { return spot->activeSelf(); });
    // With every place busy there is nowhere to put it.
    if (place == autoFirePoint.end())
        return;
    const Ref<Object> weapon =
        Instantiate(atkObj[static_cast<size_t>(num)], {.position = (*place)->position(), .rotation = Quat(1, 0, 0, 0)});
    if (weapon) {
        // The type needs its namespace because the member `autoFireCD`, the number of seconds,
        // hides its name in this class. A weapon that already has the component reuses it, and
        // both fields are set before begin() starts the routine that reads them.
        auto& timer = weapon->GetOrAdd<prototype::autoFireCD>();
        timer.autoCD = autoFireCD;
        timer.autoFirePoint = *place;
        timer.begin();
    }
    // Asked after begin(), whose routine switches the place off. While another place is free the
    // buttons stay.
    if (openDO())
        return;
    for (const Ref<Object>& button : Scenes::FindAllWithTag(kAutoFireButtonTag)) {
        MoveOutOfSight(*button);
        const Ref<btncontrol> kind = button->Get<btncontrol>();
        // Only buttons that are not `autoDO` lose their time text.
        if (kind && !kind->autoDO && kind->timeText)
            kind->timeText->object().SetActive(false);
    }
}

void gameManage::showAds()
{
    Log::Info("show ads");
}

void gameManage::closethis(Object& object)
{
    object.SetActive(false);
}

}
