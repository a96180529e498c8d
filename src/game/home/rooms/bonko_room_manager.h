#pragma once

#include "game/home/rooms/bonko_room.h"

namespace bonko::inline BonkoRoomSystem {

/// Shows one room at a time.
class BonkoRoomManager : public Component {
public:
    /// In the order of the ring that the arrows step around.
    std::vector<Ref<BonkoRoom>> listRoom;

    /// None for an unknown stat.
    Ref<BonkoRoom> GetRoomByStatId(std::string_view statId) const;
    /// Empty while no room is shown.
    std::string GetCurrentRoomStatId() const;
    /// An unknown stat logs an error and leaves every room hidden.
    void SwitchRoom(std::string_view statId);
    /// While no room is shown, both show the first.
    void SwitchPrevRoom() { Step(-1); }
    void SwitchNextRoom() { Step(1); }
    void SetCharacterForAllRoom(Ref<Bonko> character);

private:
    std::optional<int> ShownIndex() const;
    void Step(int by);
};

}
