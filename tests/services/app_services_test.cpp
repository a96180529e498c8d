/*
 * Checks services that lean on outside SDKs or apps: the start of the cloud bootstrap, the search
 * for its errors, the logging of messages, and the links handed to the device. Failures are
 * scripted by swapping the bootstrap SDK, and results are read from tokens and the log after
 * running some frames.
 */
#include "engine/platform/device.h"
#include "sdk/messaging_sdk.h"
#include "sdk/sdk.h"
#include "services/app/app_links.h"
#include "services/app/cloud_messaging_manager.h"
#include "services/app/firebase_manager.h"
#include "services/rating/store_review.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

using AppServicesTest = ReactiveTest;
using Check = Task<DependencyStatus>;

// Hands the pending check to end before returning it, so a case can settle it at once or throw out
// of the call itself. DefaultApp throws, so even an Available check ends in a failed start. Set
// end before the first check, as calling an empty std::function throws.
struct ScriptedBootstrap : BootstrapSdk {
    Check CheckAndFixDependenciesAsync() override
    {
        const Check check = Check::Pending();
        end(check);
        return check;
    }
    std::shared_ptr<CloudApp> DefaultApp() override { throw CloudError("no app"); }

    std::function<void(const Check&)> end;
};

TEST_F(AppServicesTest, TheBootstrapMakesItselfAndRunsOnce)
{
    const Ref<FirebaseManager> first = FirebaseManager::Instance();
    // Instance has already made a manager, so this one removes itself, and its reference turns
    // false after some frames.
    const Ref<FirebaseManager> second = Object::Create("second").Add<FirebaseManager>();
    EXPECT_FALSE(FirebaseManager::App());
    RunSeconds(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(first->wtInit.Result(), InitStatus::InitSuccess);
    EXPECT_TRUE(FirebaseManager::App());
    first->Init();
    EXPECT_EQ(log.Count("FirebaseManager init..."), 1);
    EXPECT_TRUE(log.Contains("FirebaseManager init success before"));
}

TEST_F(AppServicesTest, TheBootstrapAlwaysComesToAnEnd)
{
    const std::pair<std::function<void(const Check&)>, const char*> cases[] = {
        {[](const Check&) { throw CloudError("refused"); }, "DependencyStatus is not available"},
        {[](const Check& check) { check.SetFault(std::make_exception_ptr(CloudError("lost"))); }, "is faulted: lost"},
        {[](const Check& check) { check.SetFault(std::make_exception_ptr(7)); }, "is faulted: unknown error message"},
        {[](const Check& check) { check.Cancel(); }, "FirebaseManager initialize failed: "},
        {[](const Check& check) { check.SetResult(DependencyStatus::Available); }, "initialize failed: no app"},
    };
    for (const auto& [end, error] : cases) {
        // The replacement must be in place before Instance creates the manager and starts it.
        ReplaceSdk<BootstrapSdk, ScriptedBootstrap>().end = end;
        const auto started = FirebaseManager::Instance().wtInit;
        RunFrames(2);
        EXPECT_EQ(started.Result(), InitStatus::InitFailed) << error;
        EXPECT_EQ(log.TakeErrors(error), 1) << error;
        log.TakeErrors();
        // Each case needs a new manager, since a finished start is not run again.
        Restart();
    }
}

TEST_F(AppServicesTest, ACloudErrorIsFoundInNestedAggregatesDownToALimit)
{
    const auto wanted = std::make_exception_ptr(CloudError("deep"));
    AggregateException outer({std::make_exception_ptr(std::runtime_error("other")), wanted});
    // Adds 50 wrappers around the first aggregate. The error is still found there, and one wrapper
    // more puts it out of reach, so the search ends at a fixed depth.
    for (int depth = 0; depth < 50; ++depth)
        outer = AggregateException({std::make_exception_ptr(outer)});
    // Compares pointers, so it must be the very exception put in, not a copy with the same text.
    EXPECT_EQ(FirebaseExceptionUtility::GetFirebaseException(&outer), wanted);
    outer = AggregateException({std::make_exception_ptr(outer)});
    EXPECT_FALSE(FirebaseExceptionUtility::GetFirebaseException(&outer));
}

TEST_F(AppServicesTest, MessagingLogsWhatArrivesOnceAndNeverTheToken)
{
    for (const char* name : {"first", "second"})
        Object::Create(name).Add<CloudMessagingManager>();
    RunSeconds(1);
    Sdk<MessagingSdk>().onTokenReceived.Invoke("secret");
    Sdk<MessagingSdk>().onMessageReceived.Invoke({"news", "Hello"});
    // Logs that a token came but not its text, which the next check looks for.
    EXPECT_EQ(log.Count("Received a registration token"), 2);
    EXPECT_FALSE(log.Contains("secret"));
    // Two managers were added, yet the message is logged once.
    EXPECT_EQ(log.Count("Received a new message from: news"), 1);
}

TEST_F(AppServicesTest, LinksNameTheGameAndEscapeTheMessage)
{
    std::vector<std::string> links;
    // Collects the links in the order they are opened, for both calls below.
    Device::onLinkOpened().Add(Owner::Nobody(), [&](std::string_view link) { links.emplace_back(link); });
    EXPECT_EQ(IosRateService::ShowRate().Result().Result, RateResult::NoInfo);
    // A space becomes %20, and & and = are escaped so that they cannot split the query. The letter
    // đ is two bytes in UTF-8, hence %C4%91, while ~ and _ may stand as they are.
    OpenAppCrossPlatform::OpenSMS("555", "a b&c=đ~_");
    EXPECT_THAT(links,
                testing::ElementsAre("market://details?id=games.bonko.app", "sms:555?body=a%20b%26c%3D%C4%91~_"));
}

}
}
