/*
 * Serves remote values from the `remoteConfig` settings in two steps: a fetch copies them aside,
 * and activating makes that copy the one that `Keys` and `GetValue` read. Both steps finish
 * through `Later`, and the status tells how the last fetch went. Values leave as text, which
 * `RemoteValue` converts on demand.
 */
#include "sdk/remote_config_sdk.h"

#include "base/number_text.h"
#include "base/text.h"
#include "engine/core/settings.h"
#include "sdk/stand_in.h"

namespace bonko {
namespace {

class RemoteConfigStandIn final : public RemoteConfigSdk, Entity {
    Task<> FetchAsync(std::chrono::minutes) override
    {
        status = LastFetchStatus::Pending;
        // The task completes normally even when the fetch fails, so callers have to look at
        // `lastFetchStatus`. A failed fetch leaves the values of an earlier one in place.
        return Later([this] {
            status = StandIn::available() ? LastFetchStatus::Success : LastFetchStatus::Failure;
            if (status == LastFetchStatus::Success)
                fetched = Settings::Get("remoteConfig");
        });
    }

    Task<> ActivateAsync() override
    {
        return Later([this] { active = fetched; });
    }

    LastFetchStatus lastFetchStatus() const override { return status; }
    FetchFailureReason lastFetchFailureReason() const override { return FetchFailureReason::Error; }

    std::vector<std::string> Keys() const override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : active.Members())
            keys.push_back(key);
        return keys;
    }

    RemoteValue GetValue(const std::string& key) const override
    {
        const Json value = active[key];
        // Text is passed on without JSON quotes, and other values as they are written in JSON, so
        // that a number 3 arrives as "3".
        return {!value || value.IsString() ? value.Or("") : value.Dump()};
    }

    Task<> Later(std::function<void()> work)
    {
        const auto task = Task<>::Pending();
        const auto finish = [task, work = std::move(work)] {
            // The work comes before the result, so that whoever waits for the task finds the new
            // state in place.
            work();
            task.SetResult();
        };
        StandIn::Answer(finish, static_cast<const Entity&>(*this));
        return task;
    }

    // Reads as a failure until the first fetch begins.
    LastFetchStatus status = LastFetchStatus::Failure;
    Json fetched;
    Json active;
};

// Unwraps a parsed value, or throws with the text and the kind that was expected, as in: The
// remote value "abc" is not a number.
template <class T>
T Converted(const std::optional<T>& value, std::string_view text, std::string_view kind)
{
    if (!value)
        throw std::invalid_argument(fmt::format("The remote value \"{}\" is not {}", text, kind));
    return *value;
}

}

std::string_view ToString(FetchFailureReason reason)
{
    constexpr std::array kNames{"Invalid", "Throttled", "Error"};
    return kNames.at(static_cast<size_t>(reason));
}

bool RemoteValue::ToBool() const
{
    const std::string word = ToLower(Trim(text));
    const bool known = word == "true" || word == "false";
    // The optional tells a valid "false" from text that is neither word: " TRUE " gives true,
    // while "1" throws.
    return Converted(known ? std::optional(word == "true") : std::nullopt, text, "true or false");
}

std::int64_t RemoteValue::ToLong() const
{
    return Converted(TryParseLong(text), text, "a whole number");
}

double RemoteValue::ToDouble() const
{
    return Converted(TryParseDouble(text), text, "a number");
}

std::unique_ptr<RemoteConfigSdk> RemoteConfigSdk::MakeDefault()
{
    return std::make_unique<RemoteConfigStandIn>();
}

}
