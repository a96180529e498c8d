#include "engine/render/environment.h"

#include "engine/core/scenes.h"
#include "engine/render/roster.h"

namespace bonko {

Environment& Environment::Current()
{
    const std::vector<Environment*>& enabled = Roster<Environment>::all();
    if (!enabled.empty())
        return *enabled.back();
    // While a scene starts up, its own may not have had its turn to be enabled.
    const Ref<Environment> waiting = Scenes::FindComponent<Environment>();
    return waiting ? *waiting : Object::Create("environment").Add<Environment>();
}

const Atmosphere& Environment::InEffect()
{
    static constexpr Atmosphere kDefaults;
    const std::vector<Environment*>& enabled = Roster<Environment>::all();
    return enabled.empty() ? kDefaults : *enabled.back();
}

void Environment::OnEnable()
{
    Roster<Environment>::Join(*this);
}

void Environment::OnDisable()
{
    Roster<Environment>::Leave(*this);
}

}
