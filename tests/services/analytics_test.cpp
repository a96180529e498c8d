/*
 * Follows analytics from its sources, such as wallet changes, open-game records and ad payments,
 * through the manager and its back ends to the journal file where the SDK calls end up. A test
 * places an object with the services it wants, triggers calls, and compares the lines that Sent
 * returns with the errors counted in the log. Sent empties the journal, so each comparison covers
 * just what came after the one before. Start also waits for the manager and discards the lines of
 * the start itself, while Place returns at once for tests that watch the start.
 */
#include "base/json.h"
#include "base/text.h"
#include "data/data_test.h"
#include "data/money/money_di.h"
#include "data/records/open_game_di.h"
#include "data/records/ue_history.h"
#include "sdk/analytics_journal.h"
#include "services/analytics/ads_paid_data.h"
#include "services/analytics/analytics_back_ends.h"
#include "services/analytics/analytics_log_event_library.h"
#include "services/analytics/analytics_log_money_on_changed.h"
#include "services/analytics/analytics_set_user_property.h"
#include "services/analytics/user_property.h"
#include "services/config/game_config_library.h"

namespace bonko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using List = std::vector<ParameterObject>;
namespace Events = AnalyticsLogEventLibrary;

// Throws straight from the call instead of returning a failed token, so the manager has to catch
// around the start as well as around each event.
class BrokenService : public EngineAnalyticsService {
    WaitToken<> Initialize() override { throw std::runtime_error("broken start"); }
    void LogEvent(std::string_view) override { throw std::runtime_error("broken event"); }
};

class AnalyticsTest : public DataTest {
protected:
    AnalyticsTest() { GameConfigLibrary::DeclareDefaults(); }

    template <class... Services>
    AnalyticsManager& Place()
    {
        Object& object = Object::Create("analytics");
        object.Add<AnalyticsLogMoneyOnChanged>();
        auto& manager = object.Add<AnalyticsManager>();
        // The manager already exists when its list is filled, so its start must read the list
        // later. The test with a missing back end relies on the same gap. Braces evaluate left to
        // right, which makes the template order the sending order.
        manager.listAnalyticsService = {object.Add<Services>()...};
        return manager;
    }

    // Returns void because ASSERT_TRUE needs that. A failed wait leaves just this helper, and the
    // calling test goes on.
    template <class... Services>
    void Start()
    {
        const auto started = Place<Services...>().wtInit;
        ASSERT_TRUE(RunUntil([&] { return started.IsFinished(); }));
        Sent();
    }

    /// What has reached the stand-ins' file since the last call, as "service name {values}".
    static std::vector<std::string> Sent()
    {
        // Entries wait in memory until they are flushed, so reading first would miss the latest
        // calls.
        AnalyticsJournal::Flush();
        std::vector<std::string> sent;
        for (const std::string& line : Split(ReadFileIfExists(AnalyticsJournal::file()).value_or(""), '\n')) {
            if (line.empty())
                continue;
            const Json entry = Json::Parse(line, "journal");
            // Lines carry either an event or a call name. Single quotes spare the expected texts
            // their escapes: event "all" of the engine with z = 1 becomes engine all {'z':1}.
            sent.push_back(fmt::format("{} {} {}", entry["service"].Or(""), entry["event"].Or(entry["call"].Or("")),
                                       ReplaceAll(entry["values"].Dump(), "\"", "'")));
        }
        // Makes the next call start from nothing. Removing a file that does not exist is no error
        // here, so calling Sent twice in a row is fine.
        std::filesystem::remove(AnalyticsJournal::file());
        return sent;
    }

    static std::string Property(std::string_view name, std::string_view value)
    {
        // Doubled braces print as single ones, so coin and 12 give analytics user_property
        // {'coin':'12'}.
        return fmt::format("analytics user_property {{'{}':'{}'}}", name, value);
    }
};

TEST_F(AnalyticsTest, CallsBeforeTheStartAreDroppedNotQueued)
{
    UserProperty<int> level("level", -1);
    AnalyticsManager::LogEvent("early");
    EXPECT_EQ(log.TakeErrors("AnalyticsManager Instance not exist"), 1);

    AnalyticsManager& manager = Place<FirebaseAnalyticsService>();
    // The argument limits the wait: with 0 the token ends while the manager is still Initing, with
    // 10 it lasts until the start succeeds.
    const auto impatient = manager.GetWaitTokenInit(0);
    const auto patient = manager.GetWaitTokenInit(10);
    RunFrames(5);
    EXPECT_EQ(impatient.Result(), InitStatus::Initing);
    AnalyticsManager::LogEvent("early");
    level.SetIfChanged(3);
    EXPECT_EQ(log.TakeErrors("AnalyticsManager not init success"), 2);

    RunSeconds(1);
    EXPECT_EQ(patient.Result(), InitStatus::InitSuccess);
    // Sends nothing: 3 was remembered at the refused call above, so it no longer counts as a
    // change. The 4 that follows does, and goes out padded to three characters.
    level.SetIfChanged(3);
    level.SetIfChanged_PadLeft(4, 3, '0');
    EXPECT_THAT(Sent(), ElementsAre("analytics enable_collection {}", Property("level", "004")));
}

TEST_F(AnalyticsTest, AMissingBackEndFailsTheStart)
{
    AnalyticsManager& manager = Place<EngineAnalyticsService>();
    // Appends an empty reference, which fails the whole start rather than being skipped.
    manager.listAnalyticsService.emplace_back();
    RunFrames(2);
    EXPECT_EQ(manager.wtInit.Result(), InitStatus::InitFailed);
    EXPECT_EQ(log.TakeErrors("list service contains null service"), 1);
}

TEST_F(AnalyticsTest, ABrokenBackEndHoldsUpNeitherTheStartNorTheNext)
{
    // The broken service comes first, so an exception that got out of it would keep the engine
    // from its turn. The two errors are its start and its event: a failed start does not take it
    // out of the round.
    Start<BrokenService, EngineAnalyticsService>();
    AnalyticsManager::LogEvent("jump");
    EXPECT_THAT(Sent(), ElementsAre("engine jump {}"));
    EXPECT_EQ(log.TakeErrors("broken"), 2);
}

TEST_F(AnalyticsTest, AnUnfitCallIsRefusedWholeWithOneError)
{
    Start<FirebaseAnalyticsService>();
    using Manager = AnalyticsManager;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Manager::LogEvent(""); }, "Event name cannot empty"},
        {[] { Manager::LogEvent("e", "", 1); }, "Parameter name cannot empty"},
        {[] {
             Manager::LogEvent("e", List{{"a", 1}, {"b", ""}});
         },
         "Parameter string value cannot empty: b"},
        {[] {
             // Both b and c are null, but checking stops at the first, so one error names b alone.
             Manager::LogEvent("e", ServiceValueDictionary{{"a", 1}, {"b", {}}, {"c", {}}});
         },
         "cannot null: b"},
        {[] {
             Manager::LogEvent("e", List{{"a", true}});
         },
         "do not support valueType: bool"},
        {[] { Manager::SetUserProperty("", "v"); }, "UserProperty name cannot empty"},
        {[] { Manager::SetUserProperty("p", ""); }, "UserProperty value cannot empty: p"},
    };
    for (const auto& [call, error] : cases) {
        call();
        EXPECT_EQ(log.TakeErrors(error), 1) << error;
    }
    // An empty dictionary sends nothing, whereas an empty List still sends its event, as the next
    // test shows.
    Manager::LogEvent("e", ServiceValueDictionary{});
    // The valid parameter a must not go out without b; one unsupported value holds back the whole
    // event.
    Manager::LogEvent("e", List{{"a", 1}, {"b", true}});
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AnalyticsTest, EachBackEndSendsWhatItCanInOrder)
{
    Start<EngineAnalyticsService, FirebaseAnalyticsService>();
    // Covers each accepted kind, including a long beyond 32 bits and a text of one space, which is
    // not empty. The names run backwards to show that parameters keep the caller's order instead
    // of being sorted.
    AnalyticsManager::LogEvent("all",
                               List{{"z", 1}, {"y", std::int64_t{1} << 40}, {"x", 0.5f}, {"w", 2.25}, {"v", " "}});
    AnalyticsManager::LogEvent("none", List{});
    EXPECT_THAT(Sent(), ElementsAre("engine all {'z':1,'y':1099511627776,'x':0.5,'w':2.25,'v':' '}",
                                    "analytics all {'z':1,'y':1099511627776,'x':0.5,'w':2.25,'v':' '}",
                                    "engine none {}", "analytics none {}"));

    // The engine sends neither an event with a repeated name nor a user property. The other back
    // end sends both and merges the twins into one value.
    AnalyticsManager::LogEvent("twins", List{{"a", 1}, {"a", 1}});
    AnalyticsManager::SetUserProperty("p", "v");
    EXPECT_THAT(Sent(), ElementsAre("analytics twins {'a':1}", Property("p", "v")));
    EXPECT_EQ(log.TakeErrors(), 2);
}

TEST_F(AnalyticsTest, TheThirteenPropertiesComeFromTheRecordsAndAreSentOnlyWhenChanged)
{
    // Opens the game twice on the first day and once nine days later: three sessions, two login
    // days, and 9 for retent_type.
    for (const int daysLater : {0, 0, 9}) {
        now = now.AddDays(daysLater);
        OpenGameDI::IncreaseNumberOfTimeOpenGame();
    }
    // These changes come before Start, while no listener exists, so they log no events. The
    // balance is 200 + 50 - 30 = 220, but total_coin counts just the 50 gained, not the default
    // amount.
    MoneyDI::Coin().SetDefaultAmount(200);
    MoneyDI::Coin().Plus(50);
    MoneyDI::Coin().Minus(30);
    MoneyDI::Gem().Plus(20);
    MoneyDI::Gem().Minus(7);
    // Watched amounts are cut to whole numbers, so 4.9 is sent as 4.
    UEHistory::PlusAmountToday(UEHLibrary::watch_rewarded_ads, 4.9f);
    UEHistory::PlusAmountToday(UEHLibrary::watch_inter_ads, 5.0f);
    Start<FirebaseAnalyticsService>();

    AnalyticsSetUserProperty::SetAll();
    EXPECT_THAT(Sent(), ElementsAre(Property("game_config_id", "local"), Property("session_count", "3"),
                                    Property("login_day_count", "2"), Property("coin", "220"),
                                    Property("coin_consumed", "30"), Property("total_coin", "50"),
                                    Property("gem", "13"), Property("gem_consumed", "7"), Property("total_gem", "20"),
                                    Property("rewarded_watched", "4"), Property("inter_watched", "5"),
                                    Property("days_played", "2"), Property("retent_type", "9")));

    now = now.AddDays(1);
    // The event refreshes the properties first. A day has passed without another opening, so
    // retent_type alone has changed, and the weapon name goes out in lower case.
    Events::SelectWeapon("Ray Gun");
    EXPECT_THAT(Sent(),
                ElementsAre(Property("retent_type", "10"), "analytics select_weapon {'weapon_name':'ray gun'}"));
}

TEST_F(AnalyticsTest, WalletChangesAreReportedAndOnlyACoinGainRefreshes)
{
    Start<FirebaseAnalyticsService>();
    // Sends the starting values once, so that the list below shows changes alone.
    AnalyticsSetUserProperty::SetAll();
    Sent();

    // 12.9 is reported as 12, in the properties as well as in the amount, and the properties
    // precede the event.
    MoneyDI::Coin().Plus(Decimal(129, 1), "race", "win");
    MoneyDI::Coin().Minus(2, "shop", "food");
    // Costs more than the balance of 10.9, so the purchase fails and no event is sent.
    MoneyDI::Coin().Minus(1000, "shop", "too_dear");
    MoneyDI::Gem().Plus(20, "missions", "final");
    MoneyDI::Gem().Minus(10, "shop", "hat");
    EXPECT_THAT(Sent(), ElementsAre(Property("coin", "12"), Property("total_coin", "12"),
                                    "analytics plus_coin {'where':'race','reason':'win','amount':12}",
                                    "analytics minus_coin {'where':'shop','reason':'food','amount':2}",
                                    "analytics plus_gem {'where':'missions','reason':'final','amount':20}",
                                    "analytics minus_gem {'where':'shop','reason':'hat','amount':10}"));

    MoneyDI::Gem().Plus(1);
    EXPECT_EQ(log.TakeErrors("Parameter value cannot null: where"), 1);
    // 2^31 is one more than an int can hold; the event is refused with an error instead of
    // carrying a wrapped amount.
    MoneyDI::Gem().Plus(std::int64_t{1} << 31, "cheat", "huge");
    EXPECT_EQ(log.TakeErrors(), 1);
    // The money listener sits on the same object as the manager and goes with it, so the next
    // change is neither sent nor reported.
    DestroyNow(AnalyticsManager::Instance()->object());
    MoneyDI::Gem().Plus(1, "nobody", "listens");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AnalyticsTest, AWalletRecordOfAnUnknownKindIsRefusedByName)
{
    Start<FirebaseAnalyticsService>();
    // Emitting a record by hand gets past the wallet, which offers no way here to make a kind
    // without a name.
    MoneyTransactionData data{MoneyType{5}, MoneyTransactionType::Increase, MoneyTransactionResult::Success, 3, {}};
    MoneyDI::onTransaction().Emit(data);
    // The money type must be valid now, or the first check would reject the record again and the
    // transaction type would not be reached.
    data.moneyType = MoneyType::Gem;
    data.transactionType = MoneyTransactionType{7};
    MoneyDI::onTransaction().Emit(data);

    EXPECT_EQ(log.TakeErrors("Chưa code loại money này: 5"), 1);
    EXPECT_EQ(log.TakeErrors("Chưa code loại transaction type này: 7"), 1);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(AnalyticsTest, AdRevenueNeedsNoManager)
{
    const OnAppLovinAdsPaidData paid(AdInfo{"unit", "INTER", "source", "home", 0.25});
    // One call writes the same values under two event names. No manager is placed in this test, so
    // these events go to the SDKs directly.
    Events::Firebase_AppLovin_AdImpression(paid);
    Events::AppsFlyer_AppLovin_AdImpression(paid);
    // This payment brings its own currency and has no placement, so that field is left out of the
    // entry instead of being sent empty.
    Events::AppsFlyer_Admob_AdImpression({{"other", "strip", "BANNER", 0.5, "EUR"}});

    const std::string impression = " {'ad_platform':'AppLovin','ad_source':'source','ad_unit_name':'unit',"
                                   "'ad_format':'INTER','value':0.25,'currency':'USD'}";
    EXPECT_THAT(Sent(), ElementsAre("analytics ad_impression" + impression, "analytics ad_impression_zqr" + impression,
                                    "attribution ad_revenue {'network':'source','mediation':3,'revenue':0.25,"
                                    "'currency':'USD','ad_type':'INTER','ad_unit':'unit','placement':'home'}",
                                    "attribution ad_revenue {'network':'other','mediation':1,'revenue':0.5,"
                                    "'currency':'EUR','ad_type':'BANNER','ad_unit':'strip'}"));
}

TEST_F(AnalyticsTest, AJournalThatCannotBeWrittenIsReportedOnceUntilItCanBeAgain)
{
    const auto writeFrames = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            AnalyticsJournal::AddCall("analytics", "tick", {});
            AnalyticsJournal::Flush();
        }
    };
    // A folder in the file's place fails every append, as a full disk does.
    std::filesystem::create_directory(AnalyticsJournal::file());
    // Five failing flushes give one error, so a lasting fault does not fill the log with a line
    // per frame.
    writeFrames(5);
    EXPECT_EQ(log.TakeErrors("analytics.jsonl"), 1);

    std::filesystem::remove(AnalyticsJournal::file());
    writeFrames(1);
    // The five entries that could not be written are gone, not kept for later: just the new one
    // arrives. Sent also removes the file, which clears the path for the folder made next.
    EXPECT_THAT(Sent(), ElementsAre("analytics tick {}"));
    std::filesystem::create_directory(AnalyticsJournal::file());
    writeFrames(3);
    // The successful write in between rearmed the report, so the second failure is logged again,
    // once.
    EXPECT_EQ(log.TakeErrors("analytics.jsonl"), 1);
}

}
}
