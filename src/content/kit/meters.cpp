#include "content/kit/meters.h"

#include "content/kit/pictures.h"
#include "content/kit/text.h"
#include "engine/core/time.h"

namespace bonko::kit {

namespace {

constexpr float kCounterIconSize = 104;
constexpr float kFillInset = 13;
/// A border too large for any bar, which therefore shrinks until the ends are half circles.
constexpr float kAlwaysRound = 4;
/// The track's outline thickens as its ends grow, so they grow only this far.
constexpr float kTallestTrackScale = 1.3f;

/// Stretches a rounded fill that is never narrower than it is high, so its ends stay round.
class RoundedFill : public ProgressTarget {
public:
    Ref<RectTransform> fill;
    float glideSpeed = 0;

    void UpdateTarget(const Progressor& progressor) override
    {
        target = progressor.AnimateProgress();
        Show(glideSpeed > 0 ? std::min(shown, target) : target);
    }

private:
    void OnUpdate() override
    {
        if (shown < target)
            Show(MoveTowards(shown, target, glideSpeed * Time::unscaledDeltaTime()));
    }

    void Show(float progress)
    {
        shown = progress;
        fill->object().SetActive(shown > 0);
        fill->SetAnchorMax({shown, 1});
        fill->SetOffsets(Vec2(0), {fill->size().y * (1 - shown), 0});
    }

    float target = 0;
    float shown = 0;
};

}

View<> Counter(Object& parent, std::string name, std::string_view icon, std::string_view text)
{
    const auto counter = Box(parent, std::move(name)).Size(300, 88);
    Picture(counter, "pill", "kit/pill").Fill({.left = 32});
    Heading(counter, "label", text, 54).Fill({.left = kCounterIconSize - 6, .right = 26});
    Icon(counter, "icon", icon, kCounterIconSize).At(Left, {-8, 0});
    return counter;
}

View<Progressor> ProgressBar(Object& parent, std::string name, Tone tone, float glideSpeed)
{
    const auto track = Picture(parent, std::move(name), "kit/bar_track").Size(720, 72);
    track->borderScale = kTallestTrackScale;
    const auto groove = Box(track, "groove").Fill(kFillInset);
    const auto fill = Picture(groove, "fill", "kit/bar_fill").Fill().Tint(ColorOf(tone));
    const auto gloss = Picture(fill, "gloss", "kit/bar_gloss").Fill();
    fill->borderScale = gloss->borderScale = kAlwaysRound;

    auto& target = track.object().Add<RoundedFill>();
    target.fill = fill;
    target.glideSpeed = glideSpeed;
    auto& progressor = track.object().Add<Progressor>();
    progressor.AddProgressTarget(target);
    return progressor;
}

}
