#pragma once

#include "engine/core/component.h"

namespace bonko::inline CharacterSystem {
class Bonko;
}

namespace bonko::inline BonkoRoomSystem {

/// The room in which one stat is looked after. It is shown while its object is active, and that object's child "UI"
/// holds its controls.
class BonkoRoom : public Component {
public:
    std::string statId;
    Ref<Object> room_Model;
    Ref<Object> room_Devil_Model;
    /// The shade that daylight leaves on the floor.
    Ref<Object> planeReceiveShadow;

    const std::string& StatId() const { return statId; }
    bool ActiveSelf() const;
    void SetActive(bool active);
    void SetCharacter(Ref<Bonko> newCharacter) { character = newCharacter; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateRoomModel(); }
    /// Shows the scenery that goes with the saved devil flag.
    virtual void UpdateRoomModel();

    Ref<Bonko> character;
};

}
