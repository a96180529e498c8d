#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bonko {

struct AnimationClip;
struct AssetFile;
class Json;

/// The layers, states and transitions that any number of `Animator`s share. See docs/animation.md.
struct AnimatorController {
    struct Parameter {
        std::string name;
        /// A bool or a trigger is 0 or 1.
        float value = 0;
        /// Cleared by the transition that it allows.
        bool trigger = false;
    };

    struct Transition {
        /// A state of the same layer.
        int to = 0;
        /// The parameter that must be set (or with `negated`, clear); -1 for none.
        int parameter = -1;
        bool negated = false;
        /// The normalised time that the state must have reached.
        float after = 0;
        float fadeSeconds = 0;
    };

    struct State {
        std::string name;
        /// With none the state keys nothing and lasts a second.
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        /// The parameter that gives the normalised time in place of the clock; -1 for none.
        int timeParameter = -1;
        /// The first that is allowed is taken.
        std::vector<Transition> transitions;

        float seconds() const;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        /// The parts that it may move, with everything below them; empty for all.
        std::vector<std::string> mask;
        /// At least one. It starts in the first.
        std::vector<State> states;
        /// Tried before the current state's own.
        std::vector<Transition> fromAnyState;

        std::optional<int> FindState(std::string_view stateName) const;
    };

    /// For messages.
    std::string name;
    std::vector<Parameter> parameters;
    /// Each lies over the ones before it.
    std::vector<Layer> layers;

    std::optional<int> FindParameter(std::string_view parameterName) const;

    static constexpr std::string_view kExtension = ".animator.json";
    static std::shared_ptr<AnimatorController> Load(const AssetFile& file);
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, std::string name);
};

}
