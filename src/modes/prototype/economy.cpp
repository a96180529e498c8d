/*
 * Reads and changes the stored coin balance, with small helpers for keys, labels and index checks.
 * Nothing is cached, so each call sees the latest stored total.
 */
#include "modes/prototype/economy.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "engine/platform/key_value_store.h"

namespace bonko::prototype {

int Coins()
{
    return KeyValueStore::GetInt(kCoinKey);
}

int AddCoins(int amount)
{
    const int total = Coins() + amount;
    KeyValueStore::SetInt(kCoinKey, total);
    return total;
}

bool Pay(int price)
{
    // A balance equal to the price is enough: 100 coins pay for 100 and leave 0.
    if (Coins() < price)
        return false;
    AddCoins(-price);
    return true;
}

std::string NumberedKey(std::string_view name, int number)
{
    return fmt::format("{}{}", name, number);
}

void ShowCoins(const Ref<Label>& label, int coins)
{
    if (label)
        label->SetText(std::to_string(coins));
}

bool CheckIndex(std::string_view what, int index, size_t size)
{
    if (index >= 0 && static_cast<size_t>(index) < size)
        return true;
    Log::Error("No {} {}: there are {}", what, index, size);
    return false;
}

}
