#pragma once

#include <string>

#include "engine/core/event.h"
#include "reactive/subject.h"

namespace bonko::inline Vorlan::inline SceneTransitionerSystem {

/// Carries the scene's name.
using LoadEvent = Event<const std::string&>;
/// Carries 0..1.
using ProgressEvent = Event<float>;

/// The milestones of a scene change, in the order in which they come.
struct SceneTransitionerEvent {
    LoadEvent onLoadStart;
    ProgressEvent onProgressChanged;
    LoadEvent onLoadDone;
    LoadEvent onTransitionEnd;
};

/// The same for the next time only: each slot is emptied after its event.
struct SceneTransitionerEventOnce : SceneTransitionerEvent {};

/// The milestones of every transitioner.
struct SharedTransitionEvent : SceneTransitionerEvent {
    /// Emitted as a transition window starts opening. The name is empty when no scene has been asked for yet.
    Subject<std::string> onTransitionStart;
};

}
