/*
 * Taps and selects buttons in a group and checks what the group announces. Listeners add each
 * event to one string as a sign and the element's name: ? for the question before a selection, +
 * for selected, = for selected again and - for unselected. A single comparison thus covers both
 * order and number. One element is nested inside another, so that depth can be tested too.
 */
#include "ui/widgets/group_button.h"

#include "engine/gui/image.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

constexpr Color kSelectedTint{0, 1, 0, 1};

class GroupButtonTest : public GuiTest {
protected:
    GroupButtonTest()
    {
        const auto note = [this](std::string what) {
            return [this, what](ElementButton& element) { heard += what + element.object().name + " "; };
        };
        group.m_event.m_OnSelect.Add(group, note("?"));
        group.m_event.m_OnSelected.Add(group, note("+"));
        group.m_event.m_onSelectedAgain.Add(group, note("="));
        group.m_event.m_OnUnSelected.Add(group, note("-"));
    }

    ElementButton& AddElement(Object& parent, std::string name, float x)
    {
        auto& element = AddPanel(parent, std::move(name), {x, 0}, Vec2(100)).Add<ElementButton>();
        element.tints.selected = kSelectedTint;
        return element;
    }
    /// What the group announces for a tap.
    std::string Click(ElementButton& element)
    {
        // Drops what earlier calls and frames announced, so that the result holds this tap alone.
        heard.clear();
        Tap(element.object());
        return heard;
    }
    static bool LooksSelected(ElementButton& element)
    {
        return element.object().Require<Image>().stateTint == kSelectedTint;
    }

    GroupButton& group = AddCanvas().object().Add<GroupButton>();
    ElementButton& a = AddElement(group.object(), "a", 0);
    ElementButton& b = AddElement(group.object(), "b", 200);
    ElementButton& deep = AddElement(b.object(), "deep", 200);
    std::string heard;
};

TEST_F(GroupButtonTest, OneIsSelectedAtATimeUnlessAListenerRefuses)
{
    group.m_selectOnStart = a;
    RunFrames();
    EXPECT_EQ(Click(b), "?b -a +b ");
    EXPECT_EQ(Click(b), "=b ");
    EXPECT_TRUE(LooksSelected(b) && !LooksSelected(a));

    // The question comes before the old choice is let go, so a refusal leaves b selected.
    group.m_event.m_OnSelect.Add(group, [](ElementButton& element) { element.SetIsCancelEventSelect(true); });
    EXPECT_EQ(Click(a), "?a ");
    EXPECT_EQ(group.IndexOfFirstSelected(), 1);

    b.SetInteractable(false);
    EXPECT_EQ(Click(b), "");
    // Only the look is lost: the tint returns with interactivity, without a new selection.
    EXPECT_FALSE(LooksSelected(b));
    b.SetInteractable(true);
    EXPECT_TRUE(LooksSelected(b));
}

TEST_F(GroupButtonTest, AnEarlyChoiceCancelsTheStartingOne)
{
    group.m_selectOnStart = a;
    // Chosen before the first frame, when the starting selection is still pending; that selection
    // must then be dropped, not replace b.
    group.Select_NoFireEvent(b);
    RunFrames();
    EXPECT_EQ(group.GetButtonSelected().get(), &b);
    EXPECT_EQ(heard, "");
}

TEST_F(GroupButtonTest, SeveralToggleAndGoingSingleKeepsTheFirst)
{
    group.SelectAll();
    EXPECT_TRUE(log.Contains("cannot select all"));
    group.SetSelectMode(GroupButton::SelectMode::Multiple);
    group.m_clickAgainToUnSelect = true;
    group.Select_NoFireEvent(0);
    group.SelectAll();
    group.SetSelectMode(GroupButton::SelectMode::Single);
    // The silently selected a is let go by SelectAll, as a second click would do. Then b and deep
    // are selected, and going single keeps b, the first, and drops deep.
    EXPECT_EQ(heard, "-a ?b +b ?deep +deep -deep ");
}

TEST_F(GroupButtonTest, DepthAndActivityDecideWhatCounts)
{
    a.object().SetActive(false);
    // This list includes the inactive a, while indexing and counting pass over it and leave b and
    // deep.
    EXPECT_EQ(group.GetAllButton().size(), 3u);
    EXPECT_EQ(group.GetButtonAt(0).get(), &b);
    EXPECT_EQ(group.CountButton(), 2);

    group.m_onlyFirstLayer = true;
    EXPECT_EQ(group.CountButton(), 1);
    EXPECT_EQ(Click(deep), "");
    // The predicate accepts whatever it is given, yet only the first active element of the first
    // layer is selected.
    group.Select([](ElementButton&) { return true; });
    EXPECT_EQ(heard, "?b +b ");
}

}
}
