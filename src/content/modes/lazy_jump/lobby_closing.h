#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace bonko::LazyJump {

/// What changes as the lobby, whose object this is on, closes. While it shows, the camera's picture moves clear of it
/// and the first day's tutorial leaves the line of how to play to it; as it closes, the picture moves back where the
/// play frames it and the tutorial's own line shows. The Play button closes it before the lift of the finger on it
/// flings him, so that fling and every later one is aimed through the camera as the play has it.
class LobbyClosing : public Component {
public:
    Ref<Camera> camera;
    /// Hidden until the lobby closes.
    Ref<Object> tutorialLine;

private:
    void OnDisable() override;
};

}
