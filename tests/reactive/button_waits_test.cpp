/*
 * Checks that waits for a button's click end at the right click, or with the button, and then
 * leave no listener on it. A wait for two clicks and a token for the next one watch the same
 * button, so the first tap ends only the token.
 */
#include "reactive/button_waits.h"

#include "engine/gui/controls/button.h"
#include "reactive/vorlan_rx.h"
#include "support/gui_test.h"

namespace bonko {
namespace {

using ButtonWaitsTest = GuiTest;

TEST_F(ButtonWaitsTest, WaitsEndAtTheirClickOrWithTheButtonAndLeaveNoListener)
{
    VorlanRx::AutoInitialize();
    const Ref<Button> button = AddPanel(AddCanvas().object(), "button", {0, 0}, {200, 200}).Add<Button>();
    const WaitForButtonClick twice(button, 2);
    const WaitToken<> next = ButtonExtension::WaitClick(*button);

    Tap(button->object());
    EXPECT_TRUE(next.HasResulted());
    EXPECT_TRUE(twice.keepWaiting());
    Tap(button->object());
    EXPECT_FALSE(twice.keepWaiting());
    EXPECT_TRUE(button->onClick.empty());

    // This wait sees no click, so only the loss of its button can end it. A wait made on the dead
    // button is over from the start and logs the error.
    const WaitForButtonClick never(button);
    DestroyNow(button->object());
    EXPECT_FALSE(never.keepWaiting());
    EXPECT_FALSE(WaitForButtonClick(button).keepWaiting());
    EXPECT_EQ(log.TakeErrors("Button to wait is null!"), 1);
}

}
}
