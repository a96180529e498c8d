#pragma once

#include "reactive/subject.h"

namespace bonko {

struct RemoveAdsForeverChangedData {
    bool removedAdsForever = false;
};

/// Whether the player has got rid of the ads that nobody asks for. It is an item of the inventory.
namespace AdsDI {

bool IsRemovedAdsForever();
void SetRemovedAdsForeverStatus(bool status);
Subject<RemoveAdsForeverChangedData>& onRemoveAdsForeverChanged();

}

}
