/*
 * Settles permission requests from the settings. Request queues the name, the hook in Dialogs
 * stores the answer in KeyValueStore during the input phase, and Has reads it back.
 */
#include "engine/platform/permissions.h"

#include "base/global.h"
#include "engine/core/frame.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/platform/key_value_store.h"

namespace bonko::Permissions {
namespace {

bool IsAllowed(std::string_view permission)
{
    const Json answers = Settings::Get("permissions");
    if (permission == kMicrophone)
        return answers["microphone"].As<bool>();
    // A permission other than these two is refused.
    return permission == kNotifications && answers["notifications"].As<bool>();
}

struct Dialogs {
    void Answer()
    {
        // The list is emptied as it is taken, so a request is answered once.
        for (const std::string& permission : std::exchange(open, {}))
            KeyValueStore::SetInt(permission, IsAllowed(permission));
    }

    std::vector<std::string> open;
    PhaseHook hook{Phase::Input, [this] { Answer(); }};
};

}

bool Question::keepWaiting() const
{
    return Time::frameCount() < answerFrame;
}

bool Has(std::string_view permission)
{
    // Switching the setting off overrides a remembered grant.
    return IsAllowed(permission) && KeyValueStore::GetInt(permission) != 0;
}

Question Request(std::string_view permission)
{
    Global<Dialogs>().open.emplace_back(permission);
    // Asked on frame 10, it keeps waiting until the count reaches 11.
    return {Time::frameCount() + 1};
}

}
