/*
 * Sells and switches accessories and maps, with the key-value store as the lasting record. An
 * accessory's key holds 0 while unbought, 1 when owned but off and 2 when worn; a bought map's key
 * holds 1. Purchases go through Buy, which pays or falls back to the not-enough step, and then
 * Bought, which saves. The first three accessories share the one-at-a-time rules of ShowAlone and
 * Wear, while the belt is handled by itself. The game scene's component reads the same keys to
 * dress the character and show the map.
 */
#include "modes/prototype/accessory_shop.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/core/object.h"
#include "engine/platform/key_value_store.h"
#include "modes/prototype/ad_cooldown.h"
#include "modes/prototype/economy.h"

namespace bonko::prototype {
namespace {

// The order must match the accessory and lock arrays and the list in Toggle, since one index
// serves them all. Renaming a key would orphan what players have already stored under it.
constexpr std::array<std::string_view, kAccessoryCount> kAccessoryKeys{"char1hat", "char1glasses", "char1headset",
                                                                       "char1ceinture"};
/// Only the first three have one.
constexpr std::array<std::string_view, 3> kBoughtKeys{"boughtchar1hat1", "boughtchar1hat2", "boughtchar1hat3"};
// Besides being the belt's index, this bounds the loops over the one-at-a-time group, 0 to 2.
constexpr int kBelt = 3;
constexpr int kWornValue = 2;

struct WornToggles {
    bool hat = false;
    bool glasses = false;
    bool headset = false;
    bool belt = false;
};

bool& Toggle(int index)
{
    // The list holds functions, and the chosen one returns a reference, so assigning to
    // Toggle(index) changes the shared flag itself.
    const std::array toggles{&CharacterSelect1::boolchar1hat, &CharacterSelect1::boolchar1glasses,
                             &CharacterSelect1::boolchar1headset, &CharacterSelect1::boolchar1ceinture};
    return toggles[static_cast<size_t>(index)]();
}

std::string_view Key(int index)
{
    return kAccessoryKeys[static_cast<size_t>(index)];
}

/// A missing key becomes 0; gives the value.
int StoredOrZero(std::string_view key)
{
    if (!KeyValueStore::Has(key))
        KeyValueStore::SetInt(key, 0);
    return KeyValueStore::GetInt(key);
}

void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

/// Beach 1, Asia 2, Farm 3; anything else leaves them as they are.
void ShowMap(int map, const Ref<Object>& beach, const Ref<Object>& asia, const Ref<Object>& farm)
{
    // Any other number must not reach the calls below, which would hide all three maps.
    if (map < 1 || map > 3)
        return;
    Show(beach, map == 1);
    Show(asia, map == 2);
    Show(farm, map == 3);
}

}

bool& CharacterSelect1::boolchar1hat()
{
    return Global<WornToggles>().hat;
}

bool& CharacterSelect1::boolchar1glasses()
{
    return Global<WornToggles>().glasses;
}

bool& CharacterSelect1::boolchar1headset()
{
    return Global<WornToggles>().headset;
}

bool& CharacterSelect1::boolchar1ceinture()
{
    return Global<WornToggles>().belt;
}

void CharacterSelect1::OnFirstFrame()
{
    ShowMap(KeyValueStore::GetInt("mapselected"), Beach, Asia, Farm);
    if (StoredOrZero("Asiamap") == 1)
        Show(LockAsia, false);
    if (StoredOrZero("Farmmap") == 1)
        Show(LockFarm, false);
    playerocoin = Coins();
    ShowBalance();
    for (int index = 0; index < kBelt; ++index) {
        const int value = StoredOrZero(Key(index));
        // The lock follows the separate bought key, while what is worn follows the accessory's own
        // value.
        if (KeyValueStore::GetInt(kBoughtKeys[static_cast<size_t>(index)]) == 1)
            Show(lock[static_cast<size_t>(index)], false);
        if (value == kWornValue)
            ShowAlone(index);
    }
    // The belt has no bought key, so any value but 0 counts as owned.
    const int belt = StoredOrZero(Key(kBelt));
    if (belt != 0)
        Show(lock[kBelt], false);
    if (belt == kWornValue)
        Show(accessory[kBelt], true);
}

void CharacterSelect1::OnUpdate()
{
    CountDownAds(timeBtwAds, texttimebtwAds);
}

void CharacterSelect1::ShowBalance()
{
    ShowCoins(cointxt, playerocoin);
}

void CharacterSelect1::ShowAlone(int index)
{
    for (int other = 0; other < kBelt; ++other)
        Show(accessory[static_cast<size_t>(other)], other == index);
}

// The stored value picks the path: anything but 0 is owned, so the press flips it and costs
// nothing; 0 goes to payment.
void CharacterSelect1::BuyOrWear(int index, int price)
{
    const auto slot = static_cast<size_t>(index);
    if (KeyValueStore::GetInt(Key(index)) != 0) {
        Toggle(index) = !Toggle(index);
        Wear(index, Toggle(index));
        KeyValueStore::Flush();
        return;
    }
    if (!Buy(price))
        return;
    KeyValueStore::SetInt(kBoughtKeys[slot], 1);
    Show(lock[slot], false);
    ShowAlone(index);
    Bought(Key(index));
}

bool CharacterSelect1::Buy(int price)
{
    if (!Pay(price)) {
        NotEnough();
        return false;
    }
    // The balance is read back from the store, where Pay has just written it, so the label and the
    // copy here agree with it.
    playerocoin = Coins();
    ShowBalance();
    return true;
}

void CharacterSelect1::Bought(std::string_view key)
{
    KeyValueStore::SetInt(key, 1);
    KeyValueStore::Flush();
    Log::Info("Show Inter");
}

// Keeps at most one of the first three stored as worn. With hat 2, glasses 1 and headset 0,
// putting on the glasses leaves hat 1, glasses 2 and headset 0.
void CharacterSelect1::Wear(int index, bool on)
{
    const auto slot = static_cast<size_t>(index);
    // Only the hat's lock goes whichever way it is switched.
    if (on || index == 0)
        Show(lock[slot], false);
    if (!on) {
        Show(accessory[slot], false);
        KeyValueStore::SetInt(Key(index), 1);
        return;
    }
    ShowAlone(index);
    KeyValueStore::SetInt(Key(index), kWornValue);
    // A value of 0 is skipped, because writing 1 there would give away an accessory that was not
    // bought.
    for (int other = 0; other < kBelt; ++other)
        if (other != index && KeyValueStore::GetInt(Key(other)) != 0)
            KeyValueStore::SetInt(Key(other), 1);
}

void CharacterSelect1::belt(int price)
{
    if (KeyValueStore::GetInt(Key(kBelt)) != 0) {
        // The flag is flipped first and the result kept in `on`, so the lock, the object and the
        // stored value all follow the same state.
        const bool on = Toggle(kBelt) = !Toggle(kBelt);
        if (on)
            Show(lock[kBelt], false);
        Show(accessory[kBelt], on);
        KeyValueStore::SetInt(Key(kBelt), on ? kWornValue : 1);
        KeyValueStore::Flush();
        return;
    }
    if (!Buy(price))
        return;
    Show(lock[kBelt], false);
    Show(accessory[kBelt], true);
    Bought(Key(kBelt));
}

void CharacterSelect1::beach()
{
    ShowMap(1, Beach, Asia, Farm);
    KeyValueStore::SetInt("beachmap", 1);
    KeyValueStore::SetInt("mapselected", 1);
}

// Map 2 is Asia and any other number is treated as Farm, so callers pass only 2 or 3. An owned map
// skips payment and is simply shown and selected.
void CharacterSelect1::BuyOrShowMap(int map, int price)
{
    const bool asia = map == 2;
    const std::string_view key = asia ? "Asiamap" : "Farmmap";
    const Ref<Object>& mapLock = asia ? LockAsia : LockFarm;
    if (KeyValueStore::GetInt(key) != 1) {
        // While the wait for the next ad runs, the map that could not be bought is put away too.
        const bool waiting = timeBtwAds > 0;
        if (!Buy(price)) {
            if (waiting)
                Show(asia ? Asia : Farm, false);
            return;
        }
        Bought(key);
    }
    Show(mapLock, false);
    ShowMap(map, Beach, Asia, Farm);
    KeyValueStore::SetInt("mapselected", map);
}

void CharacterSelect1::NotEnough()
{
    NotEnoughCoins(timeBtwAds, StartingTimeBtwAds, notEnoughCoin, notenoughcoinPlayGame);
}

void CharacterSelect1::ShowRewardedVideo()
{
    Log::Info("Show Rewarded");
}

void CharacterSelect1::CompleteMethod(bool completed, std::string_view advertiser)
{
    Log::Info("Closed rewarded from: {} -> Completed {}", advertiser, completed ? "True" : "False");
}

void initcharactandmap::OnFirstFrame()
{
    ShowMap(KeyValueStore::GetInt("mapselected"), Beach, Asia, Farm);
    for (int index = 0; index < kAccessoryCount; ++index) {
        const auto slot = static_cast<size_t>(index);
        if (!KeyValueStore::Has(Key(index))) {
            KeyValueStore::SetInt(Key(index), 0);
            if (index == 0)
                Show(accessory[slot], false);
        }
        // Pieces are only switched on here; one that is owned but off, value 1, stays as the scene
        // has it.
        if (KeyValueStore::GetInt(Key(index)) == kWornValue)
            Show(accessory[slot], true);
    }
}

}
