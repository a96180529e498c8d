#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/particles/over_life.h"

namespace bonko {
class ParticleSystem;
}

namespace bonko::prototype {

/// Plays effects one after another at their places, and the whole chain over again every `timeLimit` seconds.
class instantiateEffectCaller : public Component {
public:
    struct Entry {
        bool isPlayed = false;
        /// Seconds into the chain.
        float activateTimer = 0;
        Prefab<> Effect;
        Ref<Object> effectLocator;
    };

    bool fired = false;
    float timer = 0;
    float timeLimit = 5;
    std::vector<Entry> chainEffectList;

private:
    void OnUpdate() override;
};

/// Gives particle systems a colour over their particles' lives, once or every frame.
class particleColorChanger : public Component {
public:
    struct Entry {
        std::string Name;
        std::vector<Ref<ParticleSystem>> colored_ParticleSystem;
        OverLife<Color> Gradient_custom{kWhite};
    };

    std::vector<Entry> colorChangeList;
    bool applyChanges = false;
    bool Keep_applyChanges = false;

private:
    void OnUpdate() override;
};

/// Removes its object once it has been there `deathtimer` seconds of frame time.
class destroyMe : public Component {
public:
    float timer = 0;
    float deathtimer = 10;

private:
    void OnUpdate() override;
};

}
