/*
 * Runs each mix of network, ad format and twist through a request and checks how it ends. A table
 * row gives the expected result words, and the fixture turns the row's twist into settings, places
 * one network and waits for its loads. Observers then note each phase and token by the reason of
 * its request, which is how two requests are told apart. Settings, placing and observers must all
 * come before the request, or its first steps would go unrecorded.
 */
#include "ads/core/native_layout.h"
#include "ads_test.h"
#include "base/text.h"
#include "engine/core/time.h"

namespace bonko {
namespace {

// The one way in which a run departs from plain watching. Some values become settings in
// `Arrange`, while `EarlyClose` changes the tap, and `SecondRequest` and `SceneChange` act while
// the first request is under way.
enum class Twist { None, NoFill, LoadFailure, DisplayFailure, EarlyClose, LateReward, SecondRequest, SceneChange };

struct ShowCase {
    const char* name;
    Twist twist;
    /// The results, in the order of `AdsFormat`: banner, interstitial, rewarded, native, app-open, MRec.
    /// "-" is `NoAdsServiceReady`, which is also what a network gives for a format that it lacks.
    const char* real;
    const char* fake;
};

// Real networks end a watched interstitial as Skipped and have no native format, while the fake
// one says Finished and has all six.
constexpr const char* kRealShown = "Success Skipped Finished - Success Success";
constexpr const char* kFakeShown = "Success Finished Finished Success Success Success";
// With `NoFill` the fake network is never switched on, so its whole row is "-". `LoadFailure` only
// touches the real services, so there the fake row stays as if watched.
const ShowCase kCases[] = {
    {"Watched", Twist::None, kRealShown, kFakeShown},
    {"NoFill", Twist::NoFill, "Failed - - - - Failed", "- - - - - -"},
    {"LoadFailure", Twist::LoadFailure, "Failed - - - - Failed", kFakeShown},
    {"DisplayFailure", Twist::DisplayFailure, "Success Failed Failed - Failed Success",
     "Success Failed Failed Success Failed Success"},
    {"EarlyClose", Twist::EarlyClose, "Success Skipped Skipped - Success Success",
     "Success Skipped Skipped Success Success Success"},
    {"LateReward", Twist::LateReward, kRealShown, kFakeShown},
    {"SecondRequest", Twist::SecondRequest, kRealShown, kFakeShown},
    {"SceneChange", Twist::SceneChange, kRealShown, kFakeShown},
};

using ShowParameters = std::tuple<std::string, AdsFormat, ShowCase>;

class ShowCaseTest : public AdsTest, public testing::WithParamInterface<ShowParameters> {
protected:
    const std::string network = std::get<0>(GetParam());
    const AdsFormat format = std::get<1>(GetParam());
    const ShowCase showCase = std::get<2>(GetParam());
    const Twist twist = showCase.twist;
    const bool isFake = network == "fake";
    const bool isFullScreen =
        format == AdsFormat::Interstitial || format == AdsFormat::Rewarded || format == AdsFormat::AppOpen;

    /// "validate", "afterShow" and "token", each with the reason of its request.
    std::vector<std::string> steps;
    std::map<std::string, std::string> results;
    int rewards = 0;

    std::string ExpectedResult() const
    {
        // The format's number picks the word, so rows must keep the enum's order: Interstitial is
        // 1, which in `kRealShown` gives "Skipped". A row with too few words throws in `at`.
        const std::string word = Split(isFake ? showCase.fake : showCase.real, ' ').at(size_t(format));
        // AdMob has no MRec here, so its word is overruled even in rows that say "Failed".
        return word == "-" || (network == "admob" && format == AdsFormat::MRec) ? "NoAdsServiceReady" : word;
    }

    void Arrange()
    {
        SetAds(fmt::format(R"("fill": {}, "display": {}, "rewardAfterClose": {})", twist != Twist::NoFill,
                           twist != Twist::DisplayFailure, twist == Twist::LateReward));
        // Doubled braces come out as single ones, so a load failure gives {"services":
        // {"available": false}}.
        Set(fmt::format(R"({{"services": {{"available": {}}}}})", twist != Twist::LoadFailure));
        PlaceOnly(network);
        if (isFake && twist != Twist::NoFill)
            Fake().SetActiveMode(FakeAdsActiveMode::On);
        // The request must meet a finished load, whether it worked or failed, and not one still on
        // its way.
        AwaitFirstLoads();
        // Counted whatever the format, so a reward given for a banner would show up too.
        AdsManager::Rewarded().Events.OnEarnedReward.Subscribe([this](const auto&) { ++rewards; });
    }

    /// Gives the call that makes a request.
    template <class Manager, class... Target>
    std::function<void(std::string)> Observe(Manager& manager, Target... target)
    {
        manager.PhaseEvents.OnAfterValidate.Subscribe(
            [this](const auto& data) { steps.push_back("validate " + data.Reason().value()); });
        manager.PhaseEvents.OnAfterShow.Subscribe(
            [this](const auto& data) { steps.push_back("afterShow " + data.Reason().value()); });
        // The target is copied into the returned function, so the native layout lives as long as
        // that function does. The manager is only referred to and must outlive it.
        return [this, &manager, target...](std::string reason) {
            manager.Show(target..., "test", reason).OnFinish([this, reason](const auto& show) {
                steps.push_back("token " + reason);
                results[reason] = ToString(show.Result());
            });
        };
    }

    std::function<void(std::string)> ObserveFormat()
    {
        switch (format) {
        case AdsFormat::Banner: return Observe(AdsManager::Banner());
        case AdsFormat::Interstitial: return Observe(AdsManager::Interstitial());
        case AdsFormat::Rewarded: return Observe(AdsManager::Rewarded());
        case AdsFormat::AppOpen: return Observe(AdsManager::AppOpen());
        case AdsFormat::MRec: return Observe(AdsManager::MRec());
        default: return Observe(AdsManager::Native(), std::make_shared<NativeLayout>());
        }
    }

    const char* ButtonThatEndsIt() const
    {
        // A real ad has one way out, so for `EarlyClose` it is the time of the tap that differs,
        // not the button.
        if (!isFake)
            return "buttonCloseAd";
        if (format == AdsFormat::AppOpen)
            return twist == Twist::DisplayFailure ? "buttonFailed" : "buttonSuccess";
        return twist == Twist::DisplayFailure ? "buttonFail"
               : twist == Twist::EarlyClose   ? "buttonSkip"
                                              : "buttonFinish";
    }

    std::vector<std::string> StepsOf(std::string_view reason) const
    {
        std::vector<std::string> own;
        for (const std::string& step : steps) {
            // Matching the end of the step works because neither "first" nor "second" ends with
            // the other.
            if (step.ends_with(reason))
                own.push_back(Split(step, ' ').front());
        }
        return own;
    }
};

TEST_P(ShowCaseTest, EndsOnceWithItsResultAndLeavesNothingUp)
{
    Arrange();
    const auto request = ObserveFormat();
    const std::string expected = ExpectedResult();
    const bool accepted = expected != "NoAdsServiceReady";

    request("first");
    // The overlay is due at once, even for an ad that will fail to display. App-open ads are
    // full-screen but do not raise it.
    EXPECT_EQ(IsOverlayUp(), accepted && isFullScreen && format != AdsFormat::AppOpen);
    RunSeconds(0.7f);
    if (twist == Twist::SecondRequest)
        request("second");
    if (twist == Twist::SceneChange)
        Scenes::Load("Other Room");
    // A real ad that fails leaves no button to tap. The fake one fails only because its fail
    // button is tapped, so it needs the tap even when "Failed" is expected.
    if (isFullScreen && accepted && (isFake || expected != "Failed"))
        TapAfter(ButtonThatEndsIt(), twist == Twist::EarlyClose ? 0.1f : 3);
    // Leaves time for the closing, and for a reward that comes after it.
    RunSeconds(5);

    // The matcher fixes order and number, so a step that comes twice fails as surely as one that
    // is missing.
    const auto once = testing::ElementsAre("validate", "afterShow", "token");
    EXPECT_THAT(StepsOf("first"), once);
    EXPECT_EQ(results["first"], expected);
    if (twist == Twist::SecondRequest) {
        EXPECT_THAT(StepsOf("second"), once);
        // A second request meets the first one still open and gets "Pending". Native ads do not
        // block each other, and a refused format refuses both alike.
        EXPECT_EQ(results["second"], accepted && format != AdsFormat::Native ? "Pending" : expected);
    }
    // The bool compares as 0 or 1: one reward for a real rewarded ad watched to its end, none for
    // a skipped one or for the fake network.
    EXPECT_EQ(rewards, !isFake && expected == "Finished");
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_FALSE(AdsManager::IsShowingAnyFullScreenAds());
    // A game clock left stopped by the ad would give 0 here.
    EXPECT_GT(Time::deltaTime(), 0);

    if (twist == Twist::NoFill || twist == Twist::LoadFailure || twist == Twist::DisplayFailure)
        log.TakeErrors(twist == Twist::DisplayFailure ? "ads show failed: The ad" : "ads load failed: ");
}

// Three networks, six formats and eight cases make 144 tests.
INSTANTIATE_TEST_SUITE_P(Ads, ShowCaseTest,
                         testing::Combine(testing::Values("appLovin", "admob", "fake"),
                                          testing::Values(AdsFormat::Banner, AdsFormat::Interstitial,
                                                          AdsFormat::Rewarded, AdsFormat::Native, AdsFormat::AppOpen,
                                                          AdsFormat::MRec),
                                          testing::ValuesIn(kCases)),
                         [](const testing::TestParamInfo<ShowParameters>& info) {
                             return fmt::format("{}_{}_{}", std::get<0>(info.param), ToString(std::get<1>(info.param)),
                                                std::get<2>(info.param).name);
                         });

}
}
