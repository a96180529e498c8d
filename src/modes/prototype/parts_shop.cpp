/*
 * Lets the player leaf through character parts, try each one on and buy it for coins. Step changes
 * partsNum and Refresh redraws everything from it: the parts worn, the icon, the price and the
 * button's text. Ownership lives in the key-value store under one key for each part, so it is read
 * anew on every redraw. CharacterSelect separately stores the chosen character and loads the game
 * scene.
 */
#include "modes/prototype/parts_shop.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/platform/key_value_store.h"
#include "modes/prototype/economy.h"
#include "modes/prototype/free_coin.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {
namespace {

/// A first visit starts with this much to spend.
constexpr int kStartingCoins = 500;

}

void gameManage_charSelect::OnFirstFrame()
{
    // The balance itself is the test, so opening the shop with 0 coins adds 500.
    if (Coins() == 0)
        AddCoins(kStartingCoins);
    ShowBalance(Coins());
    if (const Ref<Object> holder = Scenes::FindWithTag(kGameManageTag))
        freeCoinScript = holder->Get<freeCoin>();
    Refresh();
}

void gameManage_charSelect::ShowBalance(int coins)
{
    coinCount = coins;
    ShowCoins(coinText, coins);
}

bool gameManage_charSelect::Owned(int part) const
{
    return KeyValueStore::GetInt(NumberedKey("parts", part)) == 1;
}

void gameManage_charSelect::Refresh()
{
    // Takes off whatever was only being tried on. The shown part is switched on after this loop,
    // which would otherwise hide it again while it is not owned.
    for (size_t part = 0; part < partsObj.size(); ++part)
        partsObj[part]->SetActive(Owned(static_cast<int>(part)));
    if (!CheckIndex("part", partsNum, partsObj.size()) || !CheckIndex("part price", partsNum, pieceCount.size()))
        return;
    const auto shown = static_cast<size_t>(partsNum);
    partsObj[shown]->SetActive(true);
    // The price label sits in a pill, and the icon is looked up beside that pill. A missing icon
    // is passed over and the price is still written.
    if (Object* pill = pieceText->object().parent();
        pill && pill->parent() && CheckIndex("part icon", partsNum, partsIcon.size()))
        if (const Ref<Object> picture = pill->parent()->FindChild("Image"))
            picture->Require<Image>().sprite = partsIcon[shown];
    pieceText->SetText(std::to_string(pieceCount[shown]));
    const bool owned = Owned(partsNum);
    pieceText->object().parent()->SetActive(!owned);
    btnBuyText->SetText(owned ? "Owned" : "Buy");
}

void gameManage_charSelect::Step(int by)
{
    const int count = static_cast<int>(partsObj.size());
    if (count == 0)
        return;
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 5 parts, a step back from 0 gives -1, then 4; a step on from 4 gives 0.
    partsNum = ((partsNum + by) % count + count) % count;
    Refresh();
}

void gameManage_charSelect::previous()
{
    Step(-1);
}

void gameManage_charSelect::next()
{
    Step(1);
}

void gameManage_charSelect::buy()
{
    // An owned part returns before Pay, so it is not charged twice.
    if (!CheckIndex("part price", partsNum, pieceCount.size()) || Owned(partsNum))
        return;
    if (!Pay(pieceCount[static_cast<size_t>(partsNum)])) {
        noMoneyUI->SetActive(true);
        return;
    }
    ShowBalance(Coins());
    KeyValueStore::SetInt(NumberedKey("parts", partsNum), 1);
    succesText->SetText("Purchase Success");
    // Switching the label off first makes it activate anew even if it still shows from the last
    // purchase.
    succesText->object().SetActive(false);
    succesText->object().SetActive(true);
    pieceText->object().parent()->SetActive(false);
    btnBuyText->SetText("Owned");
}

void CharacterSelect::selectCharacter1()
{
    KeyValueStore::SetInt("charNum", 0);
}

void CharacterSelect::selectCharacter2()
{
    KeyValueStore::SetInt("charNum", 1);
}

void CharacterSelect::loadscene()
{
    Scenes::Load("game");
}

}
