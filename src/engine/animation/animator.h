#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace bonko {

struct AnimatorController;
class StateBehaviour;

/// Where a layer stands.
struct AnimatorStateInfo {
    /// These two last as long as the controller.
    std::string_view layerName;
    std::string_view name;
    /// Counts whole plays: 1 at the end of the first, and on from there while the last pose holds.
    float normalizedTime = 0;
    /// Of one play, at speed 1.
    float seconds = 0;

    /// Accepts "state" and "layer.state".
    bool IsName(std::string_view path) const;
};

/// Plays a controller's clips on its object and the parts below it. See docs/animation.md.
///
/// Disabled, it holds its pose. When its object is deactivated it starts over, and until that is active again it
/// ignores requests to play. An unknown state, layer or parameter is a logged error.
class Animator : public Component {
public:
    /// With no controller, which does nothing.
    Animator();
    /// With the controller at a resource path such as "animations/doll". Throws when that is missing or broken.
    explicit Animator(std::string_view controllerPath);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    /// Multiplies the passing of time, fades included.
    float speed = 1;
    /// Runs on while the game is paused.
    bool unscaledTime = false;
    /// The clips' events by name, from layers that have any weight.
    Event<const std::string&> onEvent;

    /// Jumps to a state. Without a time, one that is playing already is not restarted.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    /// Fades to the start of a state, also of the current one, over a fraction of the current state's length.
    void CrossFade(std::string_view state, float fraction, int layer = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0);
    /// Takes every layer back to its first state, which is entered anew.
    void Restart();
    /// Moves on by `seconds` times `speed` and sets the pose, also while disabled. With 0 it only shows what has been
    /// requested, and is nearly free when nothing has.
    void Evaluate(float seconds);

    int layerCount() const;
    bool HasState(std::string_view state, int layer = 0) const;
    /// During a fade, still the state that is being left.
    AnimatorStateInfo currentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    float layerWeight(int layer) const;
    /// Clamped to 0..1. A layer without weight still advances.
    void SetLayerWeight(int layer, float weight);

    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTriggers();

    void AddBehaviour(std::string_view state, std::shared_ptr<StateBehaviour> behaviour, int layer = 0);

private:
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void TellBehaviours();
    /// These log what they do not find.
    bool CheckLayer(int layer) const;
    std::optional<int> FindState(std::string_view state, int layer) const;
    std::optional<int> FindParameter(std::string_view name) const;
    /// The state to play, or none when the request is to be ignored.
    std::optional<int> Accept(std::string_view state, int layer);

    std::unique_ptr<Playback> playback;
};

}
