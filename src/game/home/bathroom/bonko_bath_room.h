#pragma once

#include "game/home/rooms/bonko_room.h"

namespace bonko::inline BonkoRoomSystem {

class Soap;

/// Every puff of foam makes him a little cleaner. The shower only rinses the foam off.
class BonkoBathRoom : public BonkoRoom {
public:
    Ref<Soap> soap;

private:
    void OnCreate() override;
};

}
