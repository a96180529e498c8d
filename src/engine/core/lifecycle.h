#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace bonko {

/// Makes, moves, wakes and destroys objects, and is the only caller of component hooks. Internal to the engine's core.
///
/// Any hook may change the tree. So every operation first settles the flags of all that it affects, then walks a
/// snapshot and brings each component in line with the flags as they stand by then.
class Lifecycle {
public:
    // lifecycle_tree.cpp
    Object& Create(std::string name, Scene& scene, Object* parent);
    /// Makes an object whose hooks wait until `build` has returned.
    Object& Build(std::string name, Scene& scene, Object* parent, const std::function<void(Object&)>& build);
    /// Likewise for all the objects of a scene. What `build` throws is logged.
    void Build(Scene& scene, const std::function<void(Scene&)>& build);
    /// Under `parent`, or with none to the roots of `scene`.
    void Move(Object& object, Scene& scene, Object* parent, Keep keep);
    void Reorder(Object& object, int index);
    Component& Attach(Object& object, std::unique_ptr<Component> component);
    void Start(Component& component);

    // lifecycle_hooks.cpp
    void Refresh(Object& object);
    void Refresh(Component& component);
    void RunFirstFrames();
    void RunPhysicsStepHooks();
    void RunUpdateHooks();
    void RunLateUpdateHooks();
    void RunPauseHooks(const std::vector<Object*>& roots, bool paused);
    void RunQuitHooks(const std::vector<Object*>& roots);

    // lifecycle_destruction.cpp
    void DestroyLater(Object& object, float delaySeconds);
    void DestroyLater(Component& component, float delaySeconds);
    /// Disables all of them before it destroys any.
    void DestroyTrees(const std::vector<Object*>& tops);
    void DestroyComponent(Component& component);
    /// Carries out the destructions that are due and frees everything destroyed so far.
    void EndFrame();
    /// Frees what has been destroyed. No hook may be on the stack.
    void FreeDestroyed();

    int objectCount() const { return objects; }

private:
    using Components = std::vector<Component*>;

    struct HookList {
        struct Entry {
            Ref<Component> component;
            int order;
        };
        std::vector<Entry> entries;
        std::vector<Entry> joining;
    };
    struct Appointment {
        Ref<Object> object;
        Ref<Component> component;
        double time;
    };

    static void SortByExecutionOrder(Components& components);
    static Components ComponentsUnder(const std::vector<Object*>& tops);
    static std::vector<Object*>& SiblingsOf(Object& object);
    static void Link(Object& object, Scene& scene, Object* parent);
    template <class... Args>
    static void Notify(Object* object, void (Component::*hook)(Args...), Args... args);
    static void SettleFlags(Object& object, Components& affected);
    static bool IsDoomed(const Component& component);
    static void TellOfDeath(Component& component);

    void Refresh(std::span<Object* const> tops);
    void JoinFrameHooks(Component& component);
    void RunHooks(HookList& list, Component::FrameHook flag, void (Component::*hook)());
    void Bury(Object& object);

    std::vector<Ref<Component>> awaitingFirstFrame;
    Components spareSnapshot;
    HookList physicsStepHooks;
    HookList updateHooks;
    HookList lateUpdateHooks;
    std::vector<Appointment> appointments;
    std::vector<std::unique_ptr<Entity>> destroyed;
    int objects = 0;
};

}
