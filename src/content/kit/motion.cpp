/*
 * Moves or hides objects through small components on unscaled time, so they go on while game time
 * is slowed or stopped. The public functions only build or attach; the components then update
 * themselves. Idle motion sets rotation and scale outright but shifts position by differences, so
 * nothing else should drive that object's rotation or scale.
 */
#include "content/kit/motion.h"

#include "content/kit/pictures.h"
#include "engine/core/time.h"
#include "engine/tween/curve.h"

namespace bonko::kit {

namespace {

constexpr float kHandSize = 190;
/// In the hand's picture, as fractions from its bottom left.
const Vec2 kFingertip{0.4f, 0.92f};
constexpr float kTapSeconds = 1;
constexpr float kDragSeconds = 1.8f;

class Passing : public Component {
public:
    explicit Passing(float seconds) : seconds(seconds) {}

private:
    void OnEnable() override { age = 0; }
    void OnUpdate() override
    {
        age += Time::unscaledDeltaTime();
        if (age >= seconds)
            object().SetActive(false);
    }

    float seconds;
    float age = 0;
};

class Idler : public Component {
public:
    explicit Idler(const IdleMotion& motion) : motion(motion) {}

private:
    void OnUpdate() override
    {
        age += Time::unscaledDeltaTime();
        // The phase counts in swings: at age 0 a phase of 0.25 gives sin(pi / 2) = 1. Wrapping
        // before the conversion to float keeps the motion smooth however large the age grows.
        // `seconds` divides, so it must not be 0.
        const float swing = std::sin(2 * kPi * float(std::fmod(age / motion.seconds + motion.phase, 1.0)));
        if (motion.spin != 0 || motion.sway != 0)
            object().SetLocalEulerAngles({0, 0, float(std::fmod(age * motion.spin, 360.0)) + swing * motion.sway});
        if (motion.pulse != 0)
            object().SetLocalScale(1 + swing * motion.pulse);
        if (motion.drift != Vec2(0)) {
            // By differences, so that whoever placed it may move it again.
            RectTransform& rect = RectOf(object());
            rect.SetAnchoredPosition(rect.anchoredPosition() +
                                     motion.drift * (swing - std::exchange(lastSwing, swing)));
        }
    }

    IdleMotion motion;
    double age = 0;
    // Starting from 0 makes the placed position the middle of the swing, even with a phase: a
    // first swing of 1 shifts by the full drift.
    float lastSwing = 0;
};

/// Plays one gesture over and over. The curves run over one turn, 0..1.
class HandGesture : public Component {
public:
    Ref<Image> hand;
    Ref<Image> ripple;
    Vec2 travel{0};

private:
    void OnEnable() override
    {
        turn = 0;
        Show();
    }

    void OnUpdate() override
    {
        turn = Repeat(turn + Time::unscaledDeltaTime() / (drags() ? kDragSeconds : kTapSeconds), 1);
        Show();
    }

    bool drags() const { return travel != Vec2(0); }

    void Show()
    {
        // The finger is down (lift 0) from 0.2 to 0.72 of a turn and travels from 0.25 to 0.72, so
        // it moves only while touching. In a 1.8 second drag it lands at 0.36 seconds.
        static const Curve kLift = Curve::Smooth({{0, 1}, {0.2f, 0}, {0.72f, 0}, {1, 1}});
        static const Curve kTravelled = Curve::Smooth({{0.25f, 0}, {0.72f, 1}});
        static const Curve kDragAlpha = Curve::Linear({{0, 0}, {0.1f, 1}, {0.85f, 1}, {1, 0}});
        static const Curve kRippleScale = Curve::Smooth({{0.18f, 0}, {0.5f, 1}, {0.9f, 1.2f}});
        static const Curve kRippleAlpha = Curve::Linear({{0.3f, 0.8f}, {0.85f, 0}});

        const float lift = kLift.Evaluate(turn);
        const Vec2 fingertip = travel * kTravelled.Evaluate(turn);
        hand->rectTransform().SetAnchoredPosition(fingertip + Vec2(26, -30) * lift);
        hand->object().SetLocalScale(1 + 0.16f * lift);
        // A drag ends away from where it began, so the hand is transparent at both ends of the
        // turn to hide the jump back; a tap has no jump to hide.
        hand->color.a = drags() ? kDragAlpha.Evaluate(turn) : 1;
        ripple->rectTransform().SetAnchoredPosition(fingertip);
        ripple->object().SetLocalScale(kRippleScale.Evaluate(turn));
        ripple->color.a = kRippleAlpha.Evaluate(turn);
    }

    float turn = 0;
};

}

void HideAfter(Object& object, float seconds)
{
    object.Add<Passing>(seconds);
}

void Animate(Object& object, const IdleMotion& motion)
{
    object.Add<Idler>(motion);
}

View<> HintHand(Object& parent, std::string name, Vec2 travel)
{
    const auto point = Box(parent, std::move(name)).Size(0);
    const auto ripple = Picture(point, "ripple", "kit/disc");
    const auto hand = Icon(point, "hand", "hand", kHandSize);
    // With the pivot on the fingertip, tilting and scaling leave the tip on the point.
    hand.rect().SetPivot(kFingertip);
    hand.object().SetLocalEulerAngles({0, 0, 20});
    point.object().AddWith<HandGesture>([&](HandGesture& gesture) {
        gesture.hand = hand;
        gesture.ripple = ripple;
        gesture.travel = travel;
    });
    return point;
}

}
