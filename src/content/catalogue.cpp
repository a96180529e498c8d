#include "content/catalogue.h"

#include "engine/core/scenes.h"

namespace bonko {
namespace {

void RegisterStartupHooks()
{
    // In the order in which they run.
}

void RegisterPrefabs()
{
    // One line for each folder of content.
}

void RegisterScenes()
{
    // The game starts in the first.
}

}

void RegisterContent()
{
    RegisterStartupHooks();
    RegisterPrefabs();
    RegisterScenes();
}

}
