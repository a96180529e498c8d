/*
 * Makes tweens that move, turn and scale objects, and the punches and shakes that disturb them for
 * a while. Plain ones pass a getter and a setter of the transform to `To`. Punches and shakes
 * first build a function from time to offset, which `Wobbling` lays over the value that the
 * property had when the tween began.
 */
#include <vector>

#include "base/global.h"
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace bonko::tween {
namespace {

/// The offset of a punch or a shake over its time, 0..1.
using Wobble = std::function<Vec3(float)>;

/// Shakes are decoration: they leave the game's own draws alone.
struct ShakeRandom : RandomGenerator {};

// `get` is called when the tween begins, not here, so a delayed tween starts from wherever the
// object is by then.
template <class T>
Tween Property(Ref<Object> object, T (Transform::*get)() const, void (Transform::*set)(T), T to, float seconds)
{
    return To(
        object, [=] { return (*object.*get)(); }, [=](T value) { (*object.*set)(value); }, to, seconds);
}

Vec3 Displace(Vec3 rest, Vec3 offset)
{
    return rest + offset;
}

Quat Displace(Quat rest, Vec3 degrees)
{
    // Multiplied on the right, so the offset turns about the axes of the resting pose.
    return rest * Euler(degrees);
}

// Each write starts from `rest` and not from the current value, so offsets do not pile up. At both
// ends `rest` itself is written, free of rounding. Other changes to the property meanwhile are
// overwritten.
template <class T>
Tween Wobbling(Ref<Object> object, T (Transform::*get)() const, void (Transform::*set)(T), Wobble wobble, float seconds)
{
    const auto begin = [=]() -> Writer {
        return [=, rest = (*object.*get)()](float t) {
            (*object.*set)(t <= 0 || t >= 1 ? rest : Displace(rest, wobble(t)));
        };
    };
    // The offset has its own timing, which the default ease would distort.
    return Custom(object, seconds, begin).SetEase(Ease::Linear);
}

Wobble Swings(Vec3 offset, Punch punch)
{
    // At least one, as it is divided by below.
    const auto swings = static_cast<float>(std::max(punch.swings, 1));
    return [=](float t) {
        const float swing = std::sin(t * swings * kPi);
        // Strength falls in steps, at the moments when the sine crosses zero, so nothing jumps.
        // Four swings have strengths 1, 0.75, 0.5 and 0.25; with an elasticity of 0.5 the second
        // reaches -0.375 of the offset.
        const float strength = 1 - std::floor(t * swings) / swings;
        return offset * (swing * strength * (swing < 0 ? punch.elasticity : 1));
    };
}

// The path is drawn at random when the tween is made, so repeated loops follow the same one. It
// begins and ends at zero: two jolts give the points 0, full strength, half strength, 0. A count
// of 0 or less leaves two zero points and no movement.
Wobble Jolts(Vec3 strength, int count)
{
    RandomGenerator& random = Global<ShakeRandom>();
    std::vector<Vec3> points{Vec3(0)};
    for (int left = count; left > 0; --left) {
        const Vec3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        points.push_back(direction * strength * (static_cast<float>(left) / static_cast<float>(count)));
    }
    points.emplace_back(0);
    return [points](float t) {
        const float place = t * static_cast<float>(points.size() - 1);
        // Capped so that `from + 1` is still a point when `place` reaches the last one. With four
        // points, t = 0.5 gives place 1.5: halfway from the second to the third.
        const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
        return Lerp(points[from], points[from + 1], place - static_cast<float>(from));
    };
}

}

Tween Move(Ref<Object> object, Vec3 to, float seconds)
{
    return Property(object, &Transform::position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Ref<Object> object, Vec3 to, float seconds)
{
    return Property(object, &Transform::localPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds)
{
    // The angles become one rotation first, so the tween blends rotations rather than separate
    // angles.
    return Property(object, &Transform::rotation, &Transform::SetRotation, Euler(degrees), seconds);
}

Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds)
{
    return Property(object, &Transform::localRotation, &Transform::SetLocalRotation, Euler(degrees), seconds);
}

Tween Scale(Ref<Object> object, Vec3 to, float seconds)
{
    return Property<Vec3>(object, &Transform::localScale, &Transform::SetLocalScale, to, seconds);
}

Tween Scale(Ref<Object> object, float to, float seconds)
{
    return Scale(object, Vec3(to), seconds);
}

Tween PunchRotation(Ref<Object> object, Vec3 degrees, float seconds, Punch punch)
{
    return Wobbling(object, &Transform::localRotation, &Transform::SetLocalRotation, Swings(degrees, punch), seconds);
}

Tween PunchScale(Ref<Object> object, Vec3 offset, float seconds, Punch punch)
{
    return Wobbling<Vec3>(object, &Transform::localScale, &Transform::SetLocalScale, Swings(offset, punch), seconds);
}

Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int jolts)
{
    return Wobbling(object, &Transform::localPosition, &Transform::SetLocalPosition, Jolts(strength, jolts), seconds);
}

Tween ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int jolts)
{
    return Wobbling<Vec3>(object, &Transform::localScale, &Transform::SetLocalScale, Jolts(strength, jolts), seconds);
}

}
