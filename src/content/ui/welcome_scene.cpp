/*
 * Builds the welcome scene in one pass: the camera, the stage with its animated model, the
 * confetti, then the HUD with its buttons. BuildStage hands back the model's Animator, whose
 * object carries the confetti and which the greeting button later triggers. The other two buttons
 * open a window and load the gallery scene.
 */
#include "content/ui/welcome_scene.h"

#include "content/kit/kit.h"
#include "content/ui/transition_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/window_manager.h"

namespace bonko {

namespace {

void BuildCamera(Scene& scene)
{
    Object& eye = scene.Create("camera");
    eye.SetPosition({0, 1.7f, -7});
    eye.LookAt({0, 1.05f, 0});
    eye.Add<Camera>().fieldOfView = 38;
    eye.Add<Environment>();
}

Animator& BuildStage(Scene& scene)
{
    Object& stage = scene.Create("stage");
    PlaceModel(stage, "models/welcome/meadow");
    // The camera stands at negative z, so the half turn points the model's +z side at it.
    return PlaceModel(stage, "models/bonko", {.rotation = {0, 180, 0}}).Add<Animator>("animations/welcome");
}

}

void BuildWelcomeScene(Scene& scene)
{
    BuildCamera(scene);
    Animator& bonko = BuildStage(scene);
    const Ref<ParticleSystem> confetti = PlaceEffect(bonko.object(), "confetti", "effects/confetti", {0, 0.3f, 0.6f});

    const auto hud = kit::Hud(scene.Create("hud"));
    BuildLogo(hud).rect().SetAnchors({0.5f, 0.86f}, {0.5f, 0.86f});

    const auto buttons = kit::Row(hud, "buttons", 40).At(kit::Bottom, {0, 60});
    kit::IconButton(buttons, "buttonFoods", "shop", kit::Tone::Sun)->onClick.Add(scene, [] {
        WindowManager::OpenWindow("Hello");
    });
    // The listener is added with bonko, the same object that it captures by reference; confetti is
    // captured by value.
    kit::Button(buttons, "buttonHello", "Say hi")->onClick.Add(bonko, [&bonko, confetti] {
        bonko.SetTrigger("cheer");
        confetti->Play();
        ToastMultiple::Show("Hi! I am Bonko");
    });
    kit::IconButton(buttons, "buttonGallery", "gamepad")->onClick.Add(scene, [] {
        SceneTransitioner::Default().LoadSceneAsync("Kit Gallery");
    });
}

}
