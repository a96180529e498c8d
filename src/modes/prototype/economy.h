#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace bonko {
class Label;
}

/// The prototype scenes keep their own coins and unlocks in the device's key-value store, apart from the save.
namespace bonko::prototype {

/// The balance that every prototype scene shares.
inline constexpr std::string_view kCoinKey = "coin";

int Coins();
/// Adds `amount` (or takes it, when negative), stores the total and returns it.
int AddCoins(int amount);
/// Takes `price` when the balance covers it.
bool Pay(int price);

/// A key made of a name and a number, as in "parts2" or "atkObj4".
std::string NumberedKey(std::string_view name, int number);

/// Shows a balance in a label that may be missing.
void ShowCoins(const Ref<Label>& label, int coins);

/// Logs an error for an index outside a list of `size`, and says whether it was inside.
bool CheckIndex(std::string_view what, int index, size_t size);

}
