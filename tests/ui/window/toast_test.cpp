/*
 * Shows messages through the three toast kinds and reads the faces found in the scenes to see what
 * is on display. ToastMultiple stacks its messages, ToastSingle shows one after another, and
 * ToastFlyUp raises one from a target. Templates come from RegisterUiContent, which has to run
 * before the first Show.
 */
#include "content/ui/ui_content.h"
#include "engine/core/scenes.h"
#include "engine/gui/label.h"
#include "ui/window/toasts/toast_fly_up.h"
#include "ui/window/toasts/toast_multiple.h"
#include "ui/window/toasts/toast_single.h"
#include "window_fixture.h"

namespace bonko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToastTest : public WindowFixture {
protected:
    static std::vector<Ref<ToastFace>> Faces() { return Scenes::FindComponents<ToastFace>(); }
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const Ref<ToastFace>& face : Faces())
            texts.push_back(face->m_textMessage->text());
        return texts;
    }
    // Tests count on index 0 being the toast that was shown first.
    static Rect Area(int index) { return RectOf(Faces().at(index)->object()).screenRect(); }
};

TEST_F(ToastTest, SeveralStackWithoutOverlapAndOutliveTheirScene)
{
    RegisterUiContent();
    ToastMultiple::Show("first");
    ToastMultiple::Show("A second one that is so long that it has to be wrapped onto further lines");
    ToastMultiple::Show("third");
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    RunSeconds(0.5f);
    EXPECT_GT(Area(1).height(), Area(0).height());
    // Newer toasts sit lower: the bottom edge of each is 20 above the top edge of the next.
    EXPECT_NEAR(Area(1).min.y, Area(2).max.y + 20, 0.1f);
    EXPECT_NEAR(Area(0).min.y, Area(1).max.y + 20, 0.1f);

    // By now every message has gone and the canvas is off, so the next Show has to switch it on
    // again.
    RunSeconds(2);
    EXPECT_FALSE(ToastMultiple::Instance()->m_canvas->activeSelf());
    ToastMultiple::Show("again");
    EXPECT_THAT(Texts(), ElementsAre("again"));
}

TEST_F(ToastTest, TheSingleKindQueues)
{
    RegisterUiContent();
    for (const char* text : {"a", "b", "c"})
        ToastSingle::Show(text);
    RunSeconds(1);
    // The looks fall at 1, 3.25 and 5.5 seconds, one within each message's turn. At 7.75 the queue
    // has run dry.
    for (const char* text : {"a", "b", "c"}) {
        EXPECT_THAT(Texts(), ElementsAre(text));
        RunSeconds(2.25f);
    }
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(ToastTest, OneFliesUpFromItsTarget)
{
    RegisterUiContent();
    ToastFlyUp::Show("+1", AddPanel(AddCanvas().object(), "target", {200, 900}, {100, 100}));
    const Ref<Object> toast = Faces().at(0)->object();
    EXPECT_NEAR(toast->position().x, 200, 0.1f);
    RunSeconds(1.1f);
    EXPECT_NEAR(toast->position().y, 900 + 25, 1);
    RunSeconds(1.3f);
    EXPECT_FALSE(toast);
    EXPECT_FALSE(ToastFlyUp::Instance()->m_canvas->object().activeSelf());
}

TEST_F(ToastTest, MessagesThatCloseAtOnceLeaveNothingBehind)
{
    RegisterUiContent();
    // A close without duration ends inside the call that starts it, so the queue moves on from
    // there. After 0.5 seconds "a" (0.1) and "b" (0) are over and "c" (1) is showing.
    ToastSingle::Instance()->m_windowMessage->closeDuration = 0;
    ToastSingle::Show(ToastMessage{"a", 0.1f});
    ToastSingle::Show(ToastMessage{"b", 0});
    ToastSingle::Show(ToastMessage{"c", 1});
    RunSeconds(0.5f);
    EXPECT_THAT(Texts(), ElementsAre("c"));

    // A reference, so the assignment below changes the model that the instance itself uses. The
    // recipe captures a copy of the old model before it is overwritten; through a reference it
    // would call itself without end.
    Prefab<Window>& model = ToastMultiple::Instance()->m_messageModel;
    model = {"instant", [original = model](Object& root) {
                 original.recipe()->build(root);
                 root.Require<Window>().closeDuration = 0;
             }};
    ToastMultiple::Show(ToastMessage{"gone", 0});
    RunFrames();
    ToastMultiple::Show(ToastMessage{"gone too", 0});
    // No frame has run since the last Show, so the canvas must already be off when that call
    // returns.
    EXPECT_FALSE(ToastMultiple::Instance()->m_canvas->activeSelf());
}

TEST_F(ToastTest, WithoutATemplateNothingShows)
{
    // RegisterUiContent is not called here, which leaves Toast Multiple without a template.
    ToastMultiple::Show("lost");
    EXPECT_GT(log.TakeErrors("no template for Toast Multiple"), 0);
    EXPECT_THAT(Texts(), IsEmpty());
}

}
}
