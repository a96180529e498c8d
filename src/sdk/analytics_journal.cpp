/*
 * Gathers analytics calls as JSON lines in memory and appends them to a file in the data folder.
 * The free functions all work on one global `Journal`, which flushes in each frame's layout phase,
 * on request, and when it is destroyed. Events also leave their names in a set for `HasEvent`,
 * shared by all services; other calls do not.
 */
#include "sdk/analytics_journal.h"

#include "base/global.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/core/frame.h"
#include "engine/platform/device.h"

namespace bonko::AnalyticsJournal {
namespace {

// 524,288 bytes, the limit handed to each append.
constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

struct ToJson {
    std::string operator()(std::int64_t value) const { return fmt::to_string(value); }
    // JSON has no way to write infinity or NaN, so they become null.
    std::string operator()(double value) const { return std::isfinite(value) ? fmt::to_string(value) : "null"; }
    std::string operator()(const std::string& value) const { return Json::Quote(value); }
};

struct Journal {
    ~Journal() { Flush(); }

    /// Appended piece by piece rather than formatted: every coin earned sends a dozen of these, and reading a
    /// format's pattern each time was half of what a line cost.
    void Add(std::string_view service, std::string_view kind, std::string_view name, const SdkParameters& values)
    {
        // The service and kind go in unescaped, so they must hold no quotes or backslashes; names
        // and text values are quoted. A finished line reads
        // {"service":"engine","event":"win","values":{"coins":3}}.
        unwritten.append(R"({"service":")").append(service).append(R"(",")").append(kind).append(R"(":)");
        unwritten.append(Json::Quote(name)).append(R"(,"values":{)");
        std::string_view separator;
        for (const SdkParameter& parameter : values) {
            // The separator is empty for the first value and a comma from then on.
            unwritten.append(std::exchange(separator, ",")).append(Json::Quote(parameter.name)).append(1, ':');
            unwritten.append(std::visit(ToJson(), parameter.value));
        }
        unwritten += "}}\n";
    }

    void Flush()
    {
        if (unwritten.empty())
            return;
        // A full disk fails every frame's append: it is reported once, until an append succeeds again.
        try {
            AppendToCappedFile(file, unwritten, kMaxFileBytes);
            failing = false;
        } catch (const std::exception& error) {
            if (!std::exchange(failing, true))
                Log::Exception(error);
        }
        // Cleared even after a failed append: those lines are lost, but memory does not fill up
        // while the disk refuses them.
        unwritten.clear();
    }

    const Path file = Device::dataFolder() / "analytics.jsonl";
    std::string unwritten;
    bool failing = false;
    std::set<std::string, std::less<>> eventNames;
    // Declared last, so that it is made after the members that `Flush` uses and goes before them.
    PhaseHook hook{Phase::Layout, [this] { Flush(); }};
};

}

Path file()
{
    return Global<Journal>().file;
}

void AddEvent(std::string_view service, std::string_view name, const SdkParameters& values)
{
    Journal& journal = Global<Journal>();
    // Looks the name up as a view, which the set's `std::less<>` allows, so a string is built only
    // for a new name.
    if (!journal.eventNames.contains(name))
        journal.eventNames.emplace(name);
    journal.Add(service, "event", name, values);
}

void AddCall(std::string_view service, std::string_view name, const SdkParameters& values)
{
    Global<Journal>().Add(service, "call", name, values);
}

bool HasEvent(std::string_view name)
{
    return Global<Journal>().eventNames.contains(name);
}

void Flush()
{
    Global<Journal>().Flush();
}

}
