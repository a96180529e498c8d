#pragma once

#include "game/home/rooms/bonko_room.h"

namespace bonko {
class Button;
class Light;
}

namespace bonko::inline BonkoRoomSystem {

/// He sleeps with the light off, and rests, until he is woken or the player leaves.
class BonkoBedRoom : public BonkoRoom {
public:
    Ref<Button> buttonSleep;
    Ref<Button> buttonWakeUp;
    Ref<Light> light;
    Ref<Object> room_LightOff_Model;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { SetSleeping(false); }
    void UpdateRoomModel() override;
    void SetSleeping(bool sleeping);

    bool isSleeping = false;
};

}
