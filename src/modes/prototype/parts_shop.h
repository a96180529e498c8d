#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace bonko {
class Label;
class Sprite;
}

namespace bonko::prototype {

class freeCoin;

/// The character-parts shop: one part at a time, with its price, bought for coins and worn from then on.
class gameManage_charSelect : public Component {
public:
    Ref<Label> pieceText;
    /// Restarted with each purchase.
    Ref<Label> succesText;
    std::vector<Ref<Object>> partsObj;
    std::vector<std::shared_ptr<Sprite>> partsIcon;
    std::vector<int> pieceCount;
    Ref<Label> btnBuyText;
    Ref<Object> noMoneyUI;
    /// The part shown, from 0.
    int partsNum = 0;
    int coinCount = 0;
    Ref<Label> coinText;
    Ref<freeCoin> freeCoinScript;

    void previous();
    void next();
    void buy();
    /// Writes a balance that has changed into the counter.
    void ShowBalance(int coins);

private:
    void OnFirstFrame() override;
    void Refresh();
    bool Owned(int part) const;
    void Step(int by);
};

/// Chooses the character and opens the game.
class CharacterSelect : public Component {
public:
    void selectCharacter1();
    void selectCharacter2();
    void loadscene();
};

}
