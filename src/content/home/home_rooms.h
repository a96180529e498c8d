#pragma once

namespace bonko {

class Light;
class Object;

inline namespace BonkoRoomSystem {
class BonkoRoomManager;
}

/// Puts the four rooms, each with its scenery and its controls, under `root`. The play room is the one shown.
BonkoRoomManager& BuildHomeRooms(Object& root, Light& daylight);

}
