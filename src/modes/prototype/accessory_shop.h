#pragma once

#include <array>

#include "engine/core/component.h"

namespace bonko {
class Label;
}

namespace bonko::prototype {

/// The hat, the glasses, the headset and the belt, in this order.
inline constexpr int kAccessoryCount = 4;
using Accessories = std::array<Ref<Object>, kAccessoryCount>;

/// The accessory and map shop. Accessories are bought once and then put on and taken off; of the first three he
/// wears one at a time. Beach is free; the other two maps are bought.
class CharacterSelect1 : public Component {
public:
    Accessories accessory;
    Accessories lock;
    Ref<Object> Beach;
    Ref<Object> Asia;
    Ref<Object> Farm;
    Ref<Object> LockAsia;
    Ref<Object> LockFarm;
    int playerocoin = 0;
    /// The offer of coins for an ad, and the plea to play for more.
    Ref<Object> notEnoughCoin;
    Ref<Object> notenoughcoinPlayGame;
    Ref<Label> cointxt;
    float timeBtwAds = 0;
    float StartingTimeBtwAds = 120;
    Ref<Label> texttimebtwAds;

    /// Whether each accessory is on, for as long as the game runs (the stored key says so for the next visit). Off
    /// at launch.
    static bool& boolchar1hat();
    static bool& boolchar1glasses();
    static bool& boolchar1headset();
    static bool& boolchar1ceinture();

    void hat(int price) { BuyOrWear(0, price); }
    void glasses(int price) { BuyOrWear(1, price); }
    void headset(int price) { BuyOrWear(2, price); }
    void belt(int price);
    void beach();
    void asia(int price) { BuyOrShowMap(2, price); }
    void farm(int price) { BuyOrShowMap(3, price); }
    void ShowRewardedVideo();
    void CompleteMethod(bool completed, std::string_view advertiser);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Pays, or takes the not-enough step.
    bool Buy(int price);
    /// Stores 1 under the key of what was bought, and saves.
    void Bought(std::string_view key);
    void BuyOrWear(int index, int price);
    void Wear(int index, bool on);
    void ShowAlone(int index);
    void BuyOrShowMap(int map, int price);
    void ShowBalance();
    void NotEnough();
};

/// Dresses the game scene's character and shows the chosen map.
class initcharactandmap : public Component {
public:
    Accessories accessory;
    Ref<Object> Beach;
    Ref<Object> Asia;
    Ref<Object> Farm;

private:
    void OnFirstFrame() override;
};

}
