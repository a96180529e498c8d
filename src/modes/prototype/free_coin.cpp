/*
 * Adds a fixed number of coins to the stored balance at each button press and brings the labels
 * and the scene's manager up to date with it.
 */
#include "modes/prototype/free_coin.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/platform/key_value_store.h"
#include "modes/prototype/economy.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/parts_shop.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {

void freeCoin::OnCreate()
{
    if (freeCoinText.size() < freeCoinBtn.size())
        Log::Error("freeCoin has {} buttons but {} labels: the buttons without one are left as they are",
                   freeCoinBtn.size(), freeCoinText.size());
    for (const Ref<Button>& button : freeCoinBtn)
        button->onClick.Add(this, &freeCoin::ShowRewardAD);
}

void freeCoin::OnFirstFrame()
{
    // Stops at the shorter list, so a button without a label causes no read past the end.
    for (size_t button = 0; button < std::min(freeCoinBtn.size(), freeCoinText.size()); ++button)
        freeCoinText[button]->SetText(fmt::format("+{}", freeCoinCount));
}

void freeCoin::ShowRewardAD()
{
    const int total = KeyValueStore::GetInt(coinName) + freeCoinCount;
    KeyValueStore::SetInt(coinName, total);
    for (const Ref<Label>& label : coinText)
        ShowCoins(label, total);
    const Ref<Object> holder = Scenes::FindWithTag(kGameManageTag);
    if (!holder)
        return;
    // The managers keep their own copy of the balance, which would otherwise still hold the old
    // total. The shop's manager is looked for first, and the game's only if there is none.
    if (const Ref<gameManage_charSelect> shop = holder->Get<gameManage_charSelect>())
        shop->coinCount = total;
    else if (const Ref<gameManage> game = holder->Get<gameManage>())
        game->coinCount = total;
}

}
