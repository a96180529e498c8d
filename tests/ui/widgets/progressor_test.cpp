/*
 * Checks a value within a range, a second value that is animated after it, and the targets redrawn
 * from the two. A change reaches the targets first, then the events for value, progress, animated
 * value and animated progress, in that order. A witness writes redraws and events into one string,
 * so a test can compare the whole sequence, including what must be absent.
 */
#include "ui/widgets/progress_targets.h"

#include "engine/core/time.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using enum AnimateValueMode;

/// Writes "T" for a redraw and the events as "v3 p0.3 av3 ap0.3".
struct Witness : ProgressTarget {
    void UpdateTarget(const Progressor&) override { seen += "T "; }

    void Watch(Progressor& progressor)
    {
        const auto note = [this](const char* name) {
            return [this, name](float x) { seen += fmt::format("{}{} ", name, x); };
        };
        progressor.onValueChanged.Add(this, note("v"));
        progressor.onProgressChanged.Add(this, note("p"));
        progressor.onAnimateValueChanged.Add(this, note("av"));
        progressor.onAnimateProgressChanged.Add(this, note("ap"));
        // Goes straight into the list, so that watching uses none of the calls under test.
        progressor.listProgressTarget.emplace_back(this);
    }

    std::string seen;
};

class ProgressorTest : public EngineTest {
protected:
    template <class Target>
    Target& Attach()
    {
        Target& target = Object::Create("target").Add<Target>();
        // Targets are redrawn in list order, so the order of Attach calls matters to a test with
        // several.
        bar.listProgressTarget.emplace_back(target);
        return target;
    }

    Progressor& bar = Object::Create("bar").Add<Progressor>();
};

TEST_F(ProgressorTest, EachChangeRedrawsAndNotifiesInOrder)
{
    // Input is held to the range: a progress of 1.5 gives 10 and a value of -4 gives 0. Instant
    // pins the animated value, so setting it to 9 reports 2.5 again, while Custom and Smooth do
    // not move it along with a new value. Repeating a value or a minimum reports nothing more, but
    // setting the maximum of 10 to 10 still redraws and reports progress. An empty range, 0 to 0,
    // has progress 0.
    struct Case {
        AnimateValueMode mode;
        void (*act)(Progressor&);
        const char* seen;
    };
    // Each starts with both values at 2.5 in 0..10.
    const Case cases[] = {
        {Instant, [](Progressor&) { RunFrames(2); }, "T v2.5 p0.25 av2.5 ap0.25 "},
        {Instant, [](Progressor& p) { p.SetValue(5), p.SetValue(5); }, "T v5 p0.5 av5 ap0.5 "},
        {Instant, [](Progressor& p) { p.SetProgress(1.5f); }, "T v10 p1 av10 ap1 "},
        {Instant, [](Progressor& p) { p.SetValueSilent(5), p.SetMinValueSilent(6); }, "T T "},
        {Instant, [](Progressor& p) { p.SetAnimateValue(9); }, "T av2.5 ap0.25 "},
        {Instant, [](Progressor& p) { p.SetWholeNumbers(true); }, "T v2 p0.2 av2 ap0.2 "},
        {Instant, [](Progressor& p) { p.SetMinValue(5), p.SetMinValue(5); }, "T v5 p0 ap0 "},
        {Custom, [](Progressor& p) { p.SetMinValue(5); }, "T v5 p0 av5 ap0 "},
        {Custom, [](Progressor& p) { p.SetMaxValue(10); }, "T p0.25 ap0.25 "},
        {Custom, [](Progressor& p) { p.SetMaxValue(0); }, "T v0 p0 av0 ap0 "},
        {Custom, [](Progressor& p) { p.SetInverseProgress(0.25f); }, "T v7.5 p0.75 "},
        {Smooth, [](Progressor& p) { p.SetValue(-4); }, "T v0 p0 "},
        {Smooth, [](Progressor& p) { p.SetValueAndAnimateValue(5); }, "T v5 p0.5 av5 ap0.5 "},
    };
    for (const Case& c : cases) {
        Progressor& progressor = Object::Create("case").Add<Progressor>();
        // The fields are set directly and before the witness listens, so the set-up leaves no
        // trace in the string.
        progressor.maxValue = 10;
        progressor.value = progressor.animateValue = 2.5f;
        progressor.animateValueMode = c.mode;
        Witness& witness = progressor.object().Add<Witness>();
        witness.Watch(progressor);
        c.act(progressor);
        EXPECT_EQ(witness.seen, c.seen) << "case " << &c - cases;
    }
}

TEST_F(ProgressorTest, ASmoothValueFollowsInScaledTimeWhileEnabled)
{
    bar.SetAnimateValueMode(Smooth);
    bar.SetValue(0.9f);
    bar.SetValue(1);
    EXPECT_EQ(bar.AnimateValue(), 0);
    Time::SetTimeScale(0.5f);
    // At half speed, 0.5 s is 0.25 s of scaled time and covers half the way. The rest needs
    // another 0.5 s, so the final 0.55 s suffice only if being disabled neither lost nor restarted
    // the movement.
    RunSeconds(0.5f);
    EXPECT_NEAR(bar.AnimateValue(), 0.5f, 0.02f);

    bar.SetEnabled(false);
    RunSeconds(1);
    EXPECT_NEAR(bar.AnimateValue(), 0.5f, 0.02f);
    bar.SetEnabled(true);
    RunSeconds(0.55f);
    EXPECT_TRUE(bar.IsAnimateProgressMax());
}

TEST_F(ProgressorTest, ABrokenTargetIsLoggedAndTheChangeStands)
{
    // Nothing is assigned to this target, so its redraw fails. Being first in the list, it also
    // keeps the witness behind it from being redrawn.
    Attach<ProgressTargetImage>();
    Witness& witness = Attach<Witness>();
    // The witness is in the list already, and a second entry is refused.
    EXPECT_FALSE(bar.AddProgressTarget(witness));
    bar.SetValue(1);
    EXPECT_EQ(log.TakeErrors(), 1);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(witness.seen, "");
}

TEST_F(ProgressorTest, ARowFillsItemByItem)
{
    auto& row = Attach<ProgressTargetSetActiveObject>().listObject;
    while (row.size() < 5)
        row.emplace_back(Object::Create("star"));
    // Progress times 5 is rounded down, but anything above zero fills at least one: 0.05 gives 1,
    // and 0.39 gives 1.95 and so 1. A small tolerance lets 0.9999999 count as full.
    for (const auto& [progress, filled] : {std::pair{0.05f, 1}, {0.39f, 1}, {0.4f, 2}, {0.9999999f, 5}, {0, 0}}) {
        bar.SetProgress(progress);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(row[i]->activeSelf(), i < filled) << progress;
    }
}

TEST_F(ProgressorTest, TargetsDrawTheirQuantity)
{
    Object& panel = Object::Create("panel");
    auto& percent = Attach<ProgressTargetTextLabel>();
    percent.targetVariable = TargetVariable::InverseProgress;
    percent.textLabel = panel.AddChild("percent").Add<Label>();
    auto& count = Attach<ProgressTargetTextLabelValueAndMaxValueSimple>();
    count.textLabel = panel.AddChild("count").Add<Label>();
    auto& fill = Attach<ProgressTargetChangeAnchor>();
    fill.direction = ProgressTargetChangeAnchor::Direction::RightToLeft;
    fill.fillRectTransform = AddRect(panel, "fill");
    auto& marker = Attach<ProgressTargetTwoAnchoredPosition>();
    marker.targetMove = AddRect(panel, "marker");
    marker.anchoredPositionB = {40, 80, 4};

    bar.maxValue = 10;
    // This is a quarter of the range. Its inverse reads 75%, 2.5 is written as 3, and the fill
    // starts at 1 - 0.25 = 0.75. The marker goes a quarter of the way from zero to B, in depth
    // too, where 4 gives 1.
    bar.SetValue(2.5f);
    EXPECT_EQ(percent.textLabel->text(), "75%");
    EXPECT_EQ(count.textLabel->text(), "3/10");
    EXPECT_EQ(fill.fillRectTransform->anchorMin(), Vec2(0.75f, 0));
    EXPECT_EQ(fill.fillRectTransform->sizeDelta(), Vec2(0));
    EXPECT_EQ(marker.targetMove->anchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(marker.targetMove->object().localPosition().z, 1);
}

}
}
