#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace bonko {

class Object;
enum class Keep;

/// One behaviour of an `Object`. Override the hooks that you need; an exception in one is logged and the frame goes on.
/// Contacts and pointer events come through listener interfaces of their own.
class Component : public Entity {
public:
    /// Not yet available in the constructor.
    Object& object() const { return *host; }

    bool enabled() const { return hookState.enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool activeAndEnabled() const { return hookState.running; }

    /// Runs the routine's first step now. It ends when the object is deactivated or this is destroyed, not when
    /// this is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    /// Delayed and repeating calls, in scaled time; they end as routines do.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallEvery(float firstSeconds, float intervalSeconds, std::function<void()> call);
    void StopAllRoutines();

    /// Lower runs earlier, in every hook. Must not change.
    virtual int executionOrder() const { return 0; }

protected:
    /// As it is added, active or not and before its fields are set: the place to add the components that it needs.
    virtual void OnAttach() {}
    /// Once, when the object is first active, even if this is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled: after the created hooks of its scene, before its first update and before it is drawn.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything that dies with it is disabled already but still alive.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// These two reach every component of the object, active or not. The second also reports a new order.
    virtual void OnParentChanged(Keep) {}
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;

    enum FrameHook : std::uint8_t { kPhysicsStep = 1, kUpdate = 2, kLateUpdate = 4 };

    // Reaching one of these defaults shows that the hook is not overridden, so it is never called again.
    virtual void OnPhysicsStep() { hookState.wantedHooks &= ~kPhysicsStep; }
    virtual void OnUpdate() { hookState.wantedHooks &= ~kUpdate; }
    virtual void OnLateUpdate() { hookState.wantedHooks &= ~kLateUpdate; }

    struct {
        bool enabled = true;
        bool setUp = false;
        bool created = false;
        bool running = false;
        bool hadFirstFrame = false;
        bool doomed = false;
        bool dying = false;
        bool toldOfDeath = false;
        std::uint8_t wantedHooks = kPhysicsStep | kUpdate | kLateUpdate;
        std::uint8_t listedHooks = 0;
    } hookState;
    Object* host = nullptr;
    std::vector<RoutineHandle> routines;
};

}
