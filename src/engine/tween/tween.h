#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/color.h"
#include "base/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace bonko {

class Curve;
class Object;
struct TweenState;

enum class TweenClock { Scaled, Unscaled, PhysicsStep };
enum class LoopMode { Restart, Yoyo };

/// Names a running tween or sequence. Copyable, chainable, awaitable, and harmless when empty or stale; dropping it
/// stops nothing.
///
/// A tween reads its start when it begins, writes nothing before its first update and ends exactly on its end value.
/// It goes on while its owner is inactive and dies silently with it.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// False once it has completed, was killed or has lost an owner.
    bool running() const;
    bool keepWaiting() const { return running(); }
    /// Leaves the value where it is and calls nothing more.
    void Kill() const;

    /// `Ease::OutQuad` unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    /// The curve runs over the time of its keys; its value 0 is the tween's start and 1 its end.
    Tween SetEase(const Curve& curve) const;
    /// Waits once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kForever`. There and back is two passes of `Yoyo`.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// `Scaled` unless set. Inside a sequence only the sequence's clock counts.
    Tween SetClock(TweenClock clock) const;
    Tween Unscaled(bool unscaled = true) const
    {
        return SetClock(unscaled ? TweenClock::Unscaled : TweenClock::Scaled);
    }
    /// A name for `tween::KillById`.
    Tween SetId(std::string id) const;
    /// A further owner: it dies with this one too, and `tween::Kill` finds it by either. Use it whenever a callback
    /// touches something other than the target: `tween::Scale(icon, 1, 0.2f).BindTo(this).OnComplete([this] {...})`.
    Tween BindTo(Owner owner) const;

    /// Adds a call after every write.
    Tween OnUpdate(std::function<void()> call) const;
    /// Adds a call after the last write of the last loop.
    Tween OnComplete(std::function<void()> call) const;

    // For a `tween::Sequence`, which takes the step over: give a step its delay and loops before adding it.
    /// After everything so far.
    Tween Append(const Tween& step) const;
    /// Together with the step that was appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> call) const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// Starts tweens. Durations are in seconds and may be 0; the target of one is its owner.
namespace tween {

/// Writes the value for an eased progress: 0 is the start and 1 the end, and some eases go beyond.
using Writer = std::function<void(float progress)>;
/// What all the others are made of: `begin` runs once, when the tween begins, and gives its writer.
Tween Custom(Owner owner, float seconds, std::function<Writer()> begin);

namespace detail {
template <class T>
T Blend(const T& from, const T& to, float progress)
{
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}
int Blend(int from, int to, float progress);
Quat Blend(Quat from, Quat to, float progress);

template <class T>
Ref<T> RefTo(Ref<T> target)
{
    return target;
}
template <class T>
Ref<T> RefTo(T* target)
{
    return target;
}
template <std::derived_from<Entity> T>
Ref<T> RefTo(T& target)
{
    return target;
}
}

/// From what `get` gives when the tween begins, to `to`: a float, an int, a vector, a rotation or a colour.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Owner owner, Get get, Set set, std::type_identity_t<T> to, float seconds)
{
    return Custom(owner, seconds, [get, set, to]() -> Writer {
        return [from = T(get()), set, to](float progress) { set(detail::Blend(from, to, progress)); };
    });
}

/// Hands each value to `set`: `tween::Value(this, 0.0f, 1.0f, 2, [this](float value) {...})`.
template <class T, class Set>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Set set)
{
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

/// An empty sequence, to be filled at once.
Tween Sequence(Owner owner);
/// Calls after a time. Unlike `Component::CallAfter`, it goes on while the owner is inactive.
Tween Delay(Owner owner, float seconds, std::function<void()> call);

/// Kills every tween of that target or owner. An object and its components are different owners.
void Kill(Owner owner);
void KillById(std::string_view id);

Tween Move(Ref<Object> object, Vec3 to, float seconds);
Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
/// To these Euler angles, by the shortest way.
Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds);
Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds);
Tween Scale(Ref<Object> object, Vec3 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);

/// A punch swings out by its offset and back, ever more gently, and ends on the local value that it began with.
struct Punch {
    int swings = 4;
    /// How far the swings to the other side go, 0..1.
    float elasticity = 1;
};
Tween PunchRotation(Ref<Object> object, Vec3 degrees, float seconds, Punch punch = {});
Tween PunchScale(Ref<Object> object, Vec3 offset, float seconds, Punch punch = {});

/// A shake jolts at random within `strength` on each axis, dies away, and ends likewise.
Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int jolts = 10);
Tween ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int jolts = 10);

// These take a `Ref`, a pointer or a reference to anything that has the property of that name.

/// Its `alpha`, or else that of its `color`.
template <class Target>
Tween Alpha(Target&& target, float to, float seconds)
{
    const auto ref = detail::RefTo(target);
    const auto alphaOf = [](auto& holder) -> float& {
        if constexpr (requires { holder.alpha; })
            return holder.alpha;
        else
            return holder.color.a;
    };
    return To(
        ref, [=] { return alphaOf(*ref); }, [=](float value) { alphaOf(*ref) = value; }, to, seconds);
}

template <class Target>
Tween Tint(Target&& target, Color to, float seconds)
{
    const auto ref = detail::RefTo(target);
    return To(
        ref, [ref] { return ref->color; }, [ref](Color value) { ref->color = value; }, to, seconds);
}

template <class Target>
Tween Volume(Target&& target, float to, float seconds)
{
    const auto ref = detail::RefTo(target);
    return To(
        ref, [ref] { return ref->volume(); }, [ref](float value) { ref->SetVolume(value); }, to, seconds);
}

template <class Target>
Tween AnchoredMoveX(Target&& target, float to, float seconds)
{
    const auto ref = detail::RefTo(target);
    const auto set = [ref](float x) { ref->SetAnchoredPosition(Vec2(x, ref->anchoredPosition().y)); };
    return To(
        ref, [ref] { return ref->anchoredPosition().x; }, set, to, seconds);
}

template <class Target>
Tween AnchoredMoveY(Target&& target, float to, float seconds)
{
    const auto ref = detail::RefTo(target);
    const auto set = [ref](float y) { ref->SetAnchoredPosition(Vec2(ref->anchoredPosition().x, y)); };
    return To(
        ref, [ref] { return ref->anchoredPosition().y; }, set, to, seconds);
}

}

}
