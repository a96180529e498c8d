#pragma once

#include <string>

#include <fmt/format.h>

#include "services/analytics/analytics_manager.h"

namespace bonko::inline Vorlan::inline AnalyticsSystem {

/// A user property that is sent only when it changes. A value that the manager refuses counts as sent too.
template <class T>
class UserProperty {
public:
    /// The starting value is never sent.
    UserProperty(std::string name, T currentValue) : name(std::move(name)), lastValue(std::move(currentValue)) {}

    const T& LastValue() const { return lastValue; }

    void SetIfChanged(const T& currentValue) { SetIfChanged_PadLeft(currentValue, 0); }

    /// With the text filled on the left up to `totalWidth` characters.
    void SetIfChanged_PadLeft(const T& currentValue, int totalWidth, char paddingChar = ' ')
    {
        if (currentValue == lastValue)
            return;
        std::string text = fmt::to_string(currentValue);
        if (std::ssize(text) < totalWidth)
            text.insert(0, static_cast<size_t>(totalWidth) - text.size(), paddingChar);
        AnalyticsManager::SetUserProperty(name, text);
        lastValue = currentValue;
    }

private:
    std::string name;
    T lastValue;
};

}
