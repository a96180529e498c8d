#pragma once

#include <string>

#include "reactive/subject.h"

namespace bonko::inline Vorlan::inline UserEventHistorySystem {

/// Names the user-event counter that changed.
struct OnUEHChangedData {
    std::string eventName;
    std::string eventParameter;
};

namespace UEHistoryStream {

/// The subject on which the user event history announces every change. Only it emits on it.
Subject<OnUEHChangedData>& onChanged();

}

}
