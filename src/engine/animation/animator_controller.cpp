/*
 * Builds a controller from JSON and turns the names in it into indices while reading. Order
 * therefore matters: parameters are read before layers, and all states of a layer before its
 * transitions. A name that is not found fails on the JSON value that holds it. A controller that
 * comes back thus has at least one layer, each layer at least one state, and -1 stands wherever no
 * parameter was given.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/resources.h"

namespace bonko {
namespace {

using Controller = AnimatorController;

// Works for any element with a `name`. When a name occurs twice, the first one is found.
template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
}

// The only string accepted is "trigger". A bool is stored as a number, true as 1, which is also
// how `Animator::SetBool` writes it.
Controller::Parameter ReadParameter(const std::string& name, const Json& json)
{
    if (json.IsString())
        return {.name = name, .trigger = json.AsOneOf<bool>({{"trigger", true}})};
    return {.name = name, .value = json.IsBool() ? float(json.As<bool>()) : json.As<float>()};
}

int ReadParameterName(const Json& json, const Controller& controller)
{
    const std::optional<int> index = controller.FindParameter(json.As<std::string>());
    if (!index)
        json.Fail("no such parameter");
    return *index;
}

/// A path, or a clip written out in place.
std::shared_ptr<const AnimationClip> ReadClip(const Json& json, const Controller& controller)
{
    // A clip written in place has no path of its own, so it bears the controller's name in
    // messages.
    if (json.IsObject())
        return AnimationClip::FromJson(json, controller.name);
    // `Load` gives null for a missing clip, which is checked here so that the failure points at
    // the JSON that asked for it.
    auto clip = Resources::Load<AnimationClip>(json.As<std::string>());
    if (!clip)
        json.Fail("no such clip");
    return clip;
}

// `layer` must already hold all its states and `controller` all its parameters, since both are
// searched here.
std::vector<Controller::Transition> ReadTransitions(const Json& list, const Controller::Layer& layer,
                                                    const Controller& controller)
{
    std::vector<Controller::Transition> transitions;
    for (const Json& json : list.Items()) {
        json.AllowOnly({"to", "when", "unless", "after", "fade"});
        const std::optional<int> to = layer.FindState(json["to"].As<std::string>());
        if (!to)
            json["to"].Fail("no such state");
        // A transition has room for one parameter and a flag that negates it, so the two cannot be
        // combined.
        if (json["when"] && json["unless"])
            json.Fail("expected \"when\" or \"unless\", not both");
        const Json condition = json["when"] ? json["when"] : json["unless"];
        // The default of `after` depends on the condition. {"to": "idle"} gets parameter -1 and 1,
        // while {"to": "run", "when": "moving"} gets the index of "moving" and 0.
        transitions.push_back({.to = *to,
                               .parameter = condition ? ReadParameterName(condition, controller) : -1,
                               .negated = bool(json["unless"]),
                               .after = json["after"].Or(condition ? 0.0f : 1.0f),
                               .fadeSeconds = json["fade"].Or(0.0f)});
    }
    return transitions;
}

// A bare string is short for a state that has a clip and nothing else. In the long form the clip
// may be left out and is then null. Transitions are not read here but by `ReadLayer`, once all
// states are known.
Controller::State ReadState(const std::string& name, const Json& json, const Controller& controller)
{
    if (json.IsString())
        return {.name = name, .clip = ReadClip(json, controller)};
    json.AllowOnly({"note", "clip", "speed", "time", "transitions"});
    return {.name = name,
            .clip = json["clip"] ? ReadClip(json["clip"], controller) : nullptr,
            .speed = json["speed"].Or(1.0f),
            .timeParameter = json["time"] ? ReadParameterName(json["time"], controller) : -1};
}

Controller::Layer ReadLayer(const Json& json, const Controller& controller)
{
    json.AllowOnly({"name", "weight", "mask", "states", "fromAnyState"});
    Controller::Layer layer{
        .name = json["name"].Or(""), .weight = json["weight"].Or(1.0f), .mask = json["mask"].AsList<std::string>()};
    for (const auto& [name, state] : json["states"].Members())
        layer.states.push_back(ReadState(name, state, controller));
    if (layer.states.empty())
        json["states"].Fail("expected at least one state");

    // A second pass, because a transition may lead to a state listed further down. A state written
    // as a bare string has no transitions to read.
    for (Controller::State& state : layer.states) {
        if (const Json written = json["states"][state.name]; written.IsObject())
            state.transitions = ReadTransitions(written["transitions"], layer, controller);
    }
    layer.fromAnyState = ReadTransitions(json["fromAnyState"], layer, controller);
    return layer;
}

}

// Without a clip a state counts as one second long, so its length is never 0 and a fade given as a
// fraction of it still takes time: 0.25 gives 0.25 seconds.
float AnimatorController::State::seconds() const
{
    return clip ? clip->seconds : 1;
}

std::optional<int> AnimatorController::Layer::FindState(std::string_view stateName) const
{
    return IndexOf(states, stateName);
}

std::optional<int> AnimatorController::FindParameter(std::string_view parameterName) const
{
    return IndexOf(parameters, parameterName);
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const AssetFile& file)
{
    return FromJson(file.ReadJson(), file.name);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, std::string name)
{
    json.AllowOnly({"note", "parameters", "layers"});
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    for (const auto& [parameter, value] : json["parameters"].Members())
        controller->parameters.push_back(ReadParameter(parameter, value));
    // `ReadLayer` looks parameters up in this unfinished controller, so they must all be in place
    // by now.
    for (const Json& layer : json["layers"].Items())
        controller->layers.push_back(ReadLayer(layer, *controller));
    // An empty controller cannot come from a file; `Animator` makes one directly when it is given
    // none.
    if (controller->layers.empty())
        json["layers"].Fail("expected at least one layer");
    return controller;
}

}
