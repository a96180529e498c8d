/*
 * Drives the push token button through a canceled, a failed and a successful request.
 * `HeldMessaging` stands in for the messaging SDK and keeps the callback, so the test decides when
 * the answer comes and can look at the log before it.
 */
#include "cheats/cheat_game_buttons.h"

#include "engine/core/object.h"
#include "engine/gui/controls/button.h"
#include "engine/platform/device.h"
#include "sdk/messaging_sdk.h"
#include "sdk/sdk.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

/// Holds each request until the test answers it.
class HeldMessaging final : public MessagingSdk {
public:
    // There is room for one callback only, so a second request before the answer would replace the
    // first.
    void RequestToken(std::function<void(const TokenReply&)> reply) override { held = std::move(reply); }

    std::function<void(const TokenReply&)> held;
};

class PushTokenButtonTest : public EngineTest {
protected:
    PushTokenButtonTest() : messaging(ReplaceSdk<MessagingSdk, HeldMessaging>()) {}

    /// Clicks, lets a few frames pass while the request is open, then answers it.
    void ClickAndAnswer(const TokenReply& reply)
    {
        Object& object = Object::Create("cheat");
        auto& button = object.Add<Button>();
        object.Add<ButtonCheat_GetFirebaseMessagingToken>();
        RunFrames();
        button.onClick.Invoke();
        RunFrames(3);
        EXPECT_FALSE(log.Contains("Firebase Messaging Token")) << "before the answer";
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(messaging.held);
        // The slot is emptied before the callback runs, so a request made from inside it would be
        // kept and not wiped.
        std::exchange(messaging.held, {})(reply);
        RunFrames(2);
    }

    HeldMessaging& messaging;
};

TEST_F(PushTokenButtonTest, WaitsForTheTaskAndReportsHowItEnded)
{
    // Starts empty so that the check after both failures can show that neither wrote to it.
    Device::SetClipboard("");
    ClickAndAnswer({.outcome = TokenReply::Outcome::Canceled});
    EXPECT_EQ(log.TakeErrors("Get Firebase Messaging Token Task Canceled"), 1);

    ClickAndAnswer({.outcome = TokenReply::Outcome::Error, .text = "no network"});
    EXPECT_EQ(log.TakeErrors("Get Firebase Messaging Token Task Error"), 1);
    EXPECT_GE(log.TakeErrors("no network"), 1);
    EXPECT_EQ(Device::clipboard(), "");

    // The outcome keeps its default, which counts as success. The clipboard then gets the whole
    // token, while the log shows only asterisks.
    ClickAndAnswer({.text = "secret-token"});
    EXPECT_EQ(Device::clipboard(), "secret-token");
    EXPECT_TRUE(log.Contains("Firebase Messaging Token: ********"));
    EXPECT_FALSE(log.Contains("secret-token"));
}

}
}
