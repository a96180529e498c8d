/*
 * Two buttons drive the inventory: one adds a fixed amount of each demo item, the other times a
 * thousand additions per item and logs the milliseconds.
 */
#include "data/samples/test_game_item_system.h"

#include <chrono>

#include "data/items/inventory_di.h"
#include "engine/gui/controls/button.h"

namespace bonko::inline GameItemSystem::Demo {
namespace {

constexpr int kTimedAdditions = 1000;

void AddSome()
{
    InventoryDI::Add("coin_long", 100);
    InventoryDI::Add("coin_decimal", Decimal(1005, 1));
}

std::int64_t MillisecondsToAdd(std::string_view id, const AnyAmount& amount)
{
    const auto start = std::chrono::steady_clock::now();
    for (int count = 0; count < kTimedAdditions; ++count)
        InventoryDI::Add(id, amount);
    // Dividing one duration by another gives a plain count, cut to whole milliseconds: 1.9 ms
    // comes out as 1.
    return (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1);
}

void Measure()
{
    Log::Info("Duration Long: {}", MillisecondsToAdd("coin_long", 1));
    Log::Info("Duration Decimal: {}", MillisecondsToAdd("coin_decimal", Decimal(15, 1)));
}

}

void TestGameItemSystem::OnCreate()
{
    buttonAdd->onClick.Add(this, AddSome);
    buttonMeasure->onClick.Add(this, Measure);
}

}
