#pragma once

#include "game/home/rooms/bonko_room.h"

namespace bonko {
class Button;
}

namespace bonko::inline BonkoRoomSystem {

/// The way to the mini-games, which are what makes him happy.
class BonkoPlayRoom : public BonkoRoom {
public:
    Ref<Button> buttonPlay;

private:
    void OnCreate() override;
};

}
