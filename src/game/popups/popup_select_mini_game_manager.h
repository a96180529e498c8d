#pragma once

#include "ui/window/window.h"

namespace bonko {

class Button;

/// The one road from the home into the mini-games. It stays open until the new scene replaces it.
class PopupSelectMiniGameManager : public Component {
public:
    static constexpr std::string_view kWindowName = "popup select mini game";

    Ref<Window> window;
    Ref<Button> buttonPlay_FlappyBird;
    Ref<Button> buttonPlay_BoatRace;
    Ref<Button> buttonPlay_SquidGame_GreenRedLight;
    Ref<Button> buttonPlay_HideAndSeek;
    Ref<Button> buttonPlay_TubeRace;
    Ref<Button> buttonPlay_LazyJump;

    static Ref<PopupSelectMiniGameManager> GetWindow();

private:
    void OnCreate() override;
    void Bind(Button& button, std::function<void()> startGame);
};

}
