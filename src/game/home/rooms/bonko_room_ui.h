#pragma once

#include "engine/core/component.h"

namespace bonko::inline BonkoRoomSystem {

/// The controls of one room, for a scene that keeps them apart from its rooms.
class BonkoRoomUI : public Component {
public:
    std::string statId;
};

/// Shows the controls of one room at a time.
class BonkoRoomUIManager : public Component {
public:
    std::vector<Ref<BonkoRoomUI>> listRoomUI;

    /// An unknown stat logs an error and leaves all of them hidden.
    void SwitchRoomUI(std::string_view statId);
};

}
