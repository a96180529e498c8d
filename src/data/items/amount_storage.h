#pragma once

#include "data/items/amount.h"
#include "save/json/save_json.h"
#include "save/sg_node.h"

/// Amounts in the save tree and in item JSON, each in the form of its own kind.
namespace bonko::inline GameItemSystem::AmountStorage {

/// Zero for a null node or one that was never set.
AnyAmount Read(const SGNode& amountNode, AmountType type);
void Write(const SGNode& amountNode, const AnyAmount& amount);

AnyAmount FromJson(const SaveJson& json, AmountType type);
SaveJson ToJson(const AnyAmount& amount);

}
