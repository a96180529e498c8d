/*
 * Builds a room with a camera and the home character, and gives tests short ways to his state,
 * parts and materials. The accessors go through the bonko reference on each call, so they follow a
 * new character once a test assigns one.
 */
#pragma once

#include "content/character/home_character.h"
#include "content/popups/input_blocker.h"
#include "engine/animation/animator.h"
#include "engine/core/prefab.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/fsm/fsm_center.h"
#include "game/character/bonko_animation.h"
#include "game/character/bonko_base_action.h"
#include "game/character/bonko_explosion_model.h"
#include "game/character/bonko_face.h"
#include "game/character/bonko_model.h"
#include "support/reactive_test.h"

namespace bonko {

/// The real character in front of a camera, just before his first frame.
class HomeCharacterTest : public ReactiveTest {
protected:
    HomeCharacterTest()
    {
        // Both registrations come before the room, so they are in place when the character is
        // created.
        FsmCenter::AutoInit();
        RegisterInputBlocker();
        room = BuildObject("room", nullptr, [this](Object& root) {
            camera = root.AddChild("camera", {0, 1.2f, -6}).Add<Camera>();
            camera->fieldOfView = 40;
            bonko = PlaceHomeCharacter(root);
        });
    }

    std::string_view action() const { return bonko->CharacterBaseAction()->CurrentStateName(); }
    BonkoFace& face() const { return *bonko->CharacterFace(); }
    Animator& animator() const { return *bonko->CharacterAnimation()->Animator(); }
    Object& body() const { return bonko->CharacterModel()->object(); }
    Object& pieces() const { return bonko->CharacterExplosionModel()->object(); }
    // A part counts as shown only if its parents are active too, so with the body switched off its
    // parts read as hidden.
    bool Shows(std::string_view part) const { return body().Descendant(part).activeInHierarchy(); }
    static Material& MaterialOf(Object& model, int index = 0)
    {
        // On the body, the tests read the tint from index 0 and the dirt cutoff from index 1.
        return *model.Require<MeshRenderer>().sharedMaterials.at(index);
    }

    // Parent of the camera and the character, so destroying it takes both away.
    Ref<Object> room;
    Ref<Camera> camera;
    Ref<Bonko> bonko;
};

}
