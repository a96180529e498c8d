/*
 * Plays a controller's layers on one object. While enabled, the animator is on the roster of the
 * animation phase, whose `Step` leads to `Evaluate`. That announces requested states to the
 * behaviours, advances the layers, applies the pose, announces the states entered on the way and
 * raises the clips' events last. Requests such as `Play` or `SetFloat` alter the playback at once
 * but show only at the next evaluation; the shared `changed` flag makes sure that one happens even
 * when no time passes.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose_mixer.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/object.h"
#include "engine/core/phase_roster.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace bonko {

struct Animator::Playback {
    using Roster = PhaseRoster<Animator, Phase::Animation, &Animator::Step>;

    // `inside` records that the behaviour was told of an entry, so an exit is announced only after
    // one.
    struct Attached {
        int layer;
        int state;
        std::shared_ptr<StateBehaviour> behaviour;
        bool inside = false;
    };

    std::shared_ptr<const AnimatorController> controller;
    // A copy, so animators that share a controller keep their own values. This and the layers are
    // initialised from `controller`, which must therefore stay declared before them.
    std::vector<AnimatorController::Parameter> parameters = controller->parameters;
    std::vector<LayerPlayback> layers{controller->layers.begin(), controller->layers.end()};
    std::vector<Attached> behaviours;
    /// Made at the first evaluation, when the parts are sure to be in place.
    std::optional<PoseMixer> mixer;
    /// Something has been requested since the last evaluation.
    bool changed = true;
};

bool AnimatorStateInfo::IsName(std::string_view path) const
{
    // For layer "Base" and state "Run", "Base.Run" leaves ".Run" once the layer's name is cut off.
    return path == name || (path.starts_with(layerName) && path.substr(layerName.size()) == "." + std::string(name));
}

Animator::Animator() : Animator(std::make_shared<const AnimatorController>()) {}

Animator::Animator(std::string_view controllerPath) : Animator(Resources::Require<AnimatorController>(controllerPath))
{}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : playback(new Playback{std::move(controller)})
{}

// Defined here because `unique_ptr` needs the complete `Playback` to delete it, and the header
// only declares that.
Animator::~Animator() = default;

void Animator::OnEnable()
{
    Playback::Roster::Join(*this);
}

void Animator::OnDisable()
{
    Playback::Roster::Leave(*this);
    // An object that is still active means that only the component was switched off, so the pose
    // and place are kept.
    if (!object().activeInHierarchy())
        Restart();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime)
{
    const std::optional<int> index = Accept(state, layer);
    if (index && normalizedTime)
        playback->layers[layer].Enter(*index, *normalizedTime);
    else if (index)
        playback->layers[layer].Continue(*index);
}

void Animator::CrossFade(std::string_view state, float fraction, int layer)
{
    // Leaving a state of 2 seconds with a fraction of 0.25 fades for 0.5 seconds. `Accept` has
    // already checked the layer, so indexing with it is valid.
    if (const std::optional<int> index = Accept(state, layer))
        playback->layers[layer].Enter(*index, 0, fraction * currentState(layer).seconds);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer)
{
    if (const std::optional<int> index = Accept(state, layer))
        playback->layers[layer].Enter(*index, 0, seconds);
}

void Animator::Restart()
{
    for (LayerPlayback& layer : playback->layers)
        layer.Restart();
    // A trigger set before the restart would otherwise still fire a transition afterwards. Other
    // parameters keep their values.
    ResetTriggers();
    playback->changed = true;
}

void Animator::Step()
{
    Evaluate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Evaluate(float seconds)
{
    const float elapsed = seconds * speed;
    if (!object().activeInHierarchy() || (elapsed == 0 && !playback->changed))
        return;
    // Cleared before any behaviour or handler runs, so what they request here counts for the next
    // evaluation.
    playback->changed = false;
    if (!playback->mixer)
        playback->mixer.emplace(*playback->controller, object());

    // A state that was asked for is announced first: its behaviour may stop the clock before it runs out.
    TellBehaviours();
    // Gathered while the layers advance and raised at the end, so a handler that calls `Play` does
    // not alter a layer in the midst of its step.
    std::vector<std::string> events;
    // Multiplied anew instead of using `elapsed`, because a behaviour told just now may have
    // changed `speed`.
    for (LayerPlayback& layer : playback->layers)
        layer.Advance(seconds * speed, playback->parameters, events);
    playback->mixer->Apply(playback->layers);
    // This second round covers states that transitions entered during the advance.
    TellBehaviours();
    for (const std::string& event : events)
        onEvent.Invoke(event);
}

// Handles one layer at a time, with all its exits before its entries. The exit test does not look
// at which state was entered, so a state entered anew hears an exit and then an entry.
void Animator::TellBehaviours()
{
    // By index throughout, because a behaviour may add others.
    auto& behaviours = playback->behaviours;
    for (int layer = 0; layer < layerCount(); ++layer) {
        const std::optional<int> entered = playback->layers[layer].TakeEntered();
        for (size_t index = 0; entered && index < behaviours.size(); ++index) {
            // The layer is compared first, so flags of other layers stay untouched. The flag is
            // cleared before the call, so a behaviour that evaluates the animator from its exit is
            // not told twice.
            if (behaviours[index].layer == layer && std::exchange(behaviours[index].inside, false))
                Guarded([&] { behaviours[index].behaviour->OnStateExit(*this); });
        }
        for (size_t index = 0; entered && index < behaviours.size(); ++index) {
            if (behaviours[index].layer == layer && behaviours[index].state == *entered) {
                behaviours[index].inside = true;
                Guarded([&] { behaviours[index].behaviour->OnStateEnter(*this); });
            }
        }
    }
}

int Animator::layerCount() const
{
    return int(playback->layers.size());
}

// Unlike `FindState`, this logs nothing, so it can be used to ask whether a state exists.
bool Animator::HasState(std::string_view state, int layer) const
{
    return layer >= 0 && layer < layerCount() && playback->controller->layers[layer].FindState(state);
}

AnimatorStateInfo Animator::currentState(int layer) const
{
    if (!CheckLayer(layer))
        return {};
    const LayerPlayback& playing = playback->layers[layer];
    // The oldest visit stands first, and a second one means that a fade is going on.
    const LayerPlayback::Visit& visit = playing.visits().front();
    const AnimatorController::State& state = playing.layer().states[visit.state];
    return {playing.layer().name, state.name, float(visit.normalizedTime), state.seconds()};
}

bool Animator::IsInTransition(int layer) const
{
    return CheckLayer(layer) && playback->layers[layer].visits().size() > 1;
}

float Animator::layerWeight(int layer) const
{
    return CheckLayer(layer) ? playback->layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (CheckLayer(layer))
        playback->layers[layer].weight = Clamp01(weight);
    playback->changed = true;
}

bool Animator::HasParameter(std::string_view name) const
{
    return playback->controller->FindParameter(name).has_value();
}

void Animator::SetFloat(std::string_view name, float value)
{
    // Setting the value it already has causes no evaluation, and `|=` keeps an earlier request
    // standing.
    if (const std::optional<int> index = FindParameter(name))
        playback->changed |= std::exchange(playback->parameters[*index].value, value) != value;
}

float Animator::GetFloat(std::string_view name) const
{
    const std::optional<int> index = FindParameter(name);
    return index ? playback->parameters[*index].value : 0;
}

void Animator::ResetTriggers()
{
    for (AnimatorController::Parameter& parameter : playback->parameters) {
        if (parameter.trigger)
            parameter.value = 0;
    }
}

// A behaviour added for a state whose entry has already been announced hears nothing until that
// state is entered again.
void Animator::AddBehaviour(std::string_view state, std::shared_ptr<StateBehaviour> behaviour, int layer)
{
    if (const std::optional<int> index = FindState(state, layer))
        playback->behaviours.push_back({layer, *index, std::move(behaviour)});
}

bool Animator::CheckLayer(int layer) const
{
    const bool known = layer >= 0 && layer < layerCount();
    if (!known)
        Log::Error("The animator of \"{}\" has no layer {}", object().path(), layer);
    return known;
}

std::optional<int> Animator::FindState(std::string_view state, int layer) const
{
    if (!CheckLayer(layer))
        return std::nullopt;
    const std::optional<int> index = playback->controller->layers[layer].FindState(state);
    if (!index)
        Log::Error("The animator of \"{}\" has no state \"{}\" on layer {}", object().path(), state, layer);
    return index;
}

std::optional<int> Animator::FindParameter(std::string_view name) const
{
    const std::optional<int> index = playback->controller->FindParameter(name);
    if (!index)
        Log::Error("The animator of \"{}\" has no parameter \"{}\"", object().path(), name);
    return index;
}

std::optional<int> Animator::Accept(std::string_view state, int layer)
{
    // Ignored without a message, unlike an unknown state or layer, which is logged.
    if (!object().activeInHierarchy())
        return std::nullopt;
    playback->changed = true;
    return FindState(state, layer);
}

}
