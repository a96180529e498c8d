/*
 * Gives the coin component two buttons but only one label, then wakes it. The mismatch must be
 * logged once, and the label that exists must still be filled in.
 */
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/platform/key_value_store.h"
#include "modes/prototype/free_coin.h"
#include "support/engine_test.h"

namespace bonko::prototype {
namespace {

class FreeCoinTest : public EngineTest {};

TEST_F(FreeCoinTest, AButtonWithoutALabelIsAnErrorThatLeavesTheOthersWorking)
{
    Object& holder = Object::Create("freeCoins");
    // Made asleep, so that it wakes with its buttons and labels in place.
    holder.SetActive(false);
    auto& coins = holder.Add<freeCoin>();
    for (const char* name : {"first", "second"})
        coins.freeCoinBtn.push_back(Object::Create(name).Add<Button>());
    coins.freeCoinText = {Object::Create("label").Add<Label>()};
    holder.SetActive(true);
    RunFrames();
    EXPECT_EQ(log.TakeErrors("2 buttons but 1 labels"), 1);
    EXPECT_EQ(coins.freeCoinText[0]->text(), "+100");
    // This is the button without a label; its press must still pay the full 100.
    coins.freeCoinBtn[1]->onClick.Invoke();
    EXPECT_EQ(KeyValueStore::GetInt("coin"), 100);
}

}
}
