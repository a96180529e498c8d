/*
 * Plays the rating and consent popups in a running game, with scripts that tap buttons and wait
 * for what is visible. Each test then compares the token's result with the saved values, the log
 * and the store calls. CountingStore replaces the review SDK where the number of requests and
 * launches matters.
 */
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/platform/device.h"
#include "playtest/driver.h"
#include "sdk/review_sdk.h"
#include "sdk/sdk.h"
#include "sdk/stand_in.h"
#include "services/consent/popup_gdpr_manager.h"
#include "services/rating/rate_di.h"
#include "services/rating/rate_manager.h"
#include "support/reactive_test.h"

namespace bonko {
namespace {

using testing::FieldsAre;

// Numbers its tickets from 1, so launched shows which launches shared a ticket. A launch is
// recorded before its answer, so failed ones are in the list too, while a broken store throws
// before it counts a request.
struct CountingStore : ReviewSdk {
    Task<ReviewTicket> RequestReviewFlow() override
    {
        return broken ? throw std::runtime_error("no store") : StandIn::AnswerWith(ReviewTicket{.number = ++requests});
    }
    Task<ReviewErrorCode> LaunchReviewFlow(const ReviewTicket& ticket) override
    {
        launched.push_back(ticket.number);
        return StandIn::AnswerWith(launchError);
    }

    int requests = 0;
    std::vector<int> launched;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    bool broken = false;
};

class PopupsTest : public testing::Test {
protected:
    // Lets the game run on for half a second after the answer, before the caller looks at the
    // saved state or opens another popup.
    RateResultData Outcome(const RateToken& rating)
    {
        EXPECT_TRUE(game.WaitFor([&] { return rating.IsFinished(); }, 5));
        game.Wait(0.5);
        return rating.Result();
    }

    playtest::Driver game{{.launch = {.scene = "Kit Gallery"}}};
};

TEST_F(PopupsTest, OnlyFiveConfirmedStarsLeadToTheStore)
{
    const struct {
        const char* script;
        bool rated;
        // Tapping a star stores it at once, but it is reported only after buttonRate: closing
        // after star_5 reports 0 and stores 5. The row after that stores 0, so an earlier rating
        // does not carry over.
        int reported, stored;
        // A running total, as one store serves all rows: it rises to 1 with the confirmed five
        // stars and stays there.
        size_t storeReviews;
    } cases[] = {
        {"tap star_5\ntap star_3\ntap buttonRate", true, 3, 3, 0},
        {"tap star_5\nuntil tappable buttonClose\ntap buttonClose", false, 0, 5, 0},
        {"wait 0.8\nexpect not visible buttonClose\nwait 0.4\ntap buttonClose", false, 0, 0, 0},
        {"tap star_5\ntap buttonRate\nuntil visible loadingIcon within 1\nuntil not visible loadingIcon", true, 5, 5,
         1},
        {"tap star_2\nload \"Kit Gallery\"\nuntil scene \"Kit Gallery\"", false, 0, 2, 1},
        {"tap star_4\ntap buttonRate", true, 4, 4, 1},
    };
    const auto& store = ReplaceSdk<ReviewSdk, CountingStore>();
    int asked = 0;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.script);
        const RateToken rating = RateManager::ShowRate(true);
        // A second request while the popup is open fails at once and is not counted as an opening,
        // which is why asked grows by one per row.
        EXPECT_EQ(RateManager::ShowRate(true).Result().Result, RateResult::Error);
        game.Play("until tappable star_1\nexpect not visible buttonRate");
        game.Play(expected.script);
        EXPECT_THAT(Outcome(rating), FieldsAre(RateResult::HasInfo, expected.rated, expected.reported));
        EXPECT_EQ(RateDI::StarRated(), expected.stored);
        EXPECT_EQ(RateDI::OpenCount(), ++asked);
        EXPECT_EQ(store.launched.size(), expected.storeReviews);
    }
}

TEST_F(PopupsTest, TheShortFormReusesAFreshTicketAndCountsOnlyReviewsThatRan)
{
    auto& store = ReplaceSdk<ReviewSdk, CountingStore>();
    const auto review = [&] { return Outcome(RateManager::ShowRate(false)).Result; };
    EXPECT_EQ(review(), RateResult::NoInfo);
    // The ticket is still good after about 170 seconds and is launched again. Ten seconds later it
    // has expired, so the third review requests ticket 2.
    game.Wait(170);
    EXPECT_EQ(review(), RateResult::NoInfo);
    game.Wait(10);
    store.launchError = ReviewErrorCode::ErrorLaunchingFlow;
    EXPECT_EQ(review(), RateResult::Error);

    game.log().Allow("no store");
    store.broken = true;
    // Ticket 2 is still fresh, but its failed launch discarded it. A new request is made and
    // throws, so no fourth launch is recorded.
    EXPECT_EQ(review(), RateResult::Error);
    EXPECT_THAT(store.launched, testing::ElementsAre(1, 1, 2));
    // Counts the two reviews that ran, not the failed launch or the failed request.
    EXPECT_EQ(RateDI::OpenCount(), 2);
    game.Play("expect not visible loadingIcon");
}

TEST_F(PopupsTest, FiveStarsAreKeptWhenTheStoreIsDown)
{
    Settings::Overlay(Json::Parse(R"({"services": {"available": false}})", "test"));
    const RateToken rating = RateManager::ShowRate(true);
    game.Play("until tappable star_5\ntap star_5\ntap buttonRate");
    // The store's failure is logged but does not change the player's result: the five stars are
    // reported and saved.
    EXPECT_THAT(Outcome(rating), FieldsAre(RateResult::HasInfo, true, 5));
    game.Play("expect save rate/starRated == 5\nexpect log \"Request inapp review has error: ErrorRequestingFlow\"");
}

TEST_F(PopupsTest, ConsentIsGivenOnlyByAccepting)
{
    Settings::Overlay(
        Json::Parse(R"({"consent": {"termOfServiceUrl": "terms:", "privacyPolicyUrl": "privacy:"}})", ""));
    std::string links;
    Device::onLinkOpened().Add(Scenes::active(), [&](std::string_view link) { links += link; });

    const WaitToken<bool> answer = PopupGDPRManager::OpenStatic();
    // Reading the two documents must not count as consent, so the answer stays open after both
    // taps.
    game.Play("until tappable buttonAccept\ntap buttonPrivacyPolicy\ntap buttonTermOfService");
    EXPECT_EQ(links, "privacy:terms:");
    EXPECT_TRUE(answer.IsUnfinished());

    game.log().Allow("Popup GDPR đang show rồi");
    // Opening again while the popup is shown logs an error and returns the token of the first
    // call, so both callers get the same answer.
    EXPECT_EQ(PopupGDPRManager::OpenStatic(), answer);
    game.Play("tap buttonAccept\nuntil not visible buttonAccept within 1");
    EXPECT_TRUE(answer.Result());
}

using RatingWithoutPopupsTest = ReactiveTest;

TEST_F(RatingWithoutPopupsTest, AMissingPopupIsAnErrorAndLeavesNoFlowRunning)
{
    // Repeats the call in both forms, since a flow left behind by one failure would get in the way
    // of the next.
    for (const bool inGame : {true, false, true})
        EXPECT_EQ(RateManager::ShowRate(inGame).Result().Result, RateResult::Error);
    // The shortened word matches with either a capital or a small first letter.
    EXPECT_EQ(log.Count("opup"), 3);
    log.TakeErrors();
    EXPECT_EQ(RateDI::OpenCount(), 0);
}

}
}
