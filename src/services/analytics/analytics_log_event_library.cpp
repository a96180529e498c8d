/*
 * Gives each game event its name and parameters and hands it to `AnalyticsManager`. The named
 * functions call one of three general `LogEvent` forms, told apart by their argument count: two
 * for no parameter, four for a single one, three for a dictionary. All three end in `Send`, which
 * may refresh the user properties before it passes the event on. The manager makes the checks, so
 * an event it refuses may already have caused a refresh.
 */
#include "services/analytics/analytics_log_event_library.h"

#include "base/decimal.h"
#include "base/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_set_user_property.h"

namespace bonko::AnalyticsLogEventLibrary {
namespace {

constexpr bool kRefresh = true;
constexpr bool kNoRefresh = false;

// The parameter pack picks the manager's overload: empty, one `ParameterObject` or one
// `ServiceValueDictionary`.
template <class... Parameters>
void Send(std::string_view eventName, bool refresh, const Parameters&... parameters)
{
    // Comes first, so that the event follows the current property values rather than those of the
    // last refresh.
    if (refresh)
        AnalyticsSetUserProperty::SetAll();
    AnalyticsManager::LogEvent(eventName, parameters...);
}

// A missing text becomes a default `ServiceValue` instead of an empty string. The parameter is
// still passed on, and it is the manager that refuses it.
ServiceValue ValueOf(const Text& text)
{
    return text ? ServiceValue(*text) : ServiceValue();
}

ServiceValueDictionary WhereAndReason(const Text& where, const Text& reason)
{
    return {{"where", ValueOf(where)}, {"reason", ValueOf(reason)}};
}

// Amounts are sent as whole numbers: 12.75 goes out as 12. Callers build this before `LogEvent`
// runs, so an amount that does not fit throws before a refresh or an event.
ServiceValueDictionary MoneyChange(const Decimal& amount, const Text& where, const Text& reason)
{
    ServiceValueDictionary parameters = WhereAndReason(where, reason);
    parameters.emplace_back("amount", amount.ToInt());
    return parameters;
}

}

void LogEvent(std::string_view eventName, bool setAllUserProperty)
{
    Send(eventName, setAllUserProperty);
}

void LogEvent(std::string_view eventName, std::string parameterName, ServiceValue parameterValue,
              bool setAllUserProperty)
{
    Send(eventName, setAllUserProperty, ParameterObject{std::move(parameterName), std::move(parameterValue)});
}

void LogEvent(std::string_view eventName, const ServiceValueDictionary& dictParameter, bool setAllUserProperty)
{
    Send(eventName, setAllUserProperty, dictParameter);
}

void OpenApp()
{
    LogEvent("open_app", kRefresh);
}

void PlayTorture()
{
    LogEvent("play_torture", kRefresh);
}

void PlayFlappyBird()
{
    LogEvent("play_flappy_bird", kRefresh);
}

void PlayRace()
{
    LogEvent("play_race", kRefresh);
}

void PlayGreenRedLight()
{
    LogEvent("play_green_red_light", kRefresh);
}

void WinGreenRedLight(int level)
{
    LogEvent("win_green_red_light", "level", level, kRefresh);
}

void LoseGreenRedLight(int level)
{
    LogEvent("lose_green_red_light", "level", level, kRefresh);
}

void PlayHideAndSeek()
{
    LogEvent("play_hide_and_seek", kRefresh);
}

void WinHideAndSeek(int level)
{
    LogEvent("win_hide_and_seek", "level", level, kRefresh);
}

void LoseHideAndSeek(int level)
{
    LogEvent("lose_hide_and_seek", "level", level, kRefresh);
}

void PlayTubeRace()
{
    LogEvent("play_tube_race", kRefresh);
}

void NumberOneTubeRace(int level)
{
    // Tube races report three outcomes, where the two games above report a win or a loss.
    LogEvent("number_one_tube_race", "level", level, kRefresh);
}

void NotNumberOneTubeRace(int level)
{
    LogEvent("not_number_one_tube_race", "level", level, kRefresh);
}

void LoseTubeRace(int level)
{
    LogEvent("lose_tube_race", "level", level, kRefresh);
}

void SelectWeapon(std::string_view weaponName)
{
    // Lower case makes one value of spellings that differ only in case: `Sword` and `SWORD` both
    // go out as `sword`.
    const std::string name = ToLower(weaponName);
    LogEvent("select_weapon", "weapon_name", name, kRefresh);
    // Written even when the manager has refused the event, so this line does not prove that it was
    // sent.
    Log::Info("select_weapon: {}", name);
}

void SelectRoom(std::string_view roomStatId)
{
    // The id is copied into a string of its own and, unlike the weapon's name, keeps its case.
    LogEvent("select_room", "room_id", std::string(roomStatId), kRefresh);
    Log::Info("select_room: {}", roomStatId);
}

void PlusCoin(const Decimal& amount, const Text& where, const Text& reason)
{
    LogEvent("plus_coin", MoneyChange(amount, where, reason), kRefresh);
}

void MinusCoin(const Decimal& amount, const Text& where, const Text& reason)
{
    // Without a refresh, the coin and coin_consumed properties stay as last sent until something
    // later refreshes them.
    LogEvent("minus_coin", MoneyChange(amount, where, reason), kNoRefresh);
}

void PlusGem(const Decimal& amount, const Text& where, const Text& reason)
{
    LogEvent("plus_gem", MoneyChange(amount, where, reason), kNoRefresh);
}

void MinusGem(const Decimal& amount, const Text& where, const Text& reason)
{
    LogEvent("minus_gem", MoneyChange(amount, where, reason), kNoRefresh);
}

void Firebase_Ads_Inter_Click()
{
    LogEvent("ad_inter_click", kRefresh);
}

void Firebase_Ads_Inter_Load()
{
    LogEvent("ad_inter_load", kRefresh);
}

void Firebase_Ads_Inter_Show()
{
    LogEvent("ad_inter_show", kRefresh);
}

void Firebase_Ads_Inter_Fail(const Text& errorMessage)
{
    LogEvent("ad_inter_fail", "errormsg", ValueOf(errorMessage), kRefresh);
}

void Firebase_Ads_Rewarded_Offer(const Text& where)
{
    LogEvent("ads_reward_offer", "placement", ValueOf(where), kRefresh);
}

void Firebase_Ads_Rewarded_Click(const Text& where)
{
    LogEvent("ads_reward_click", "placement", ValueOf(where), kRefresh);
}

void Firebase_Ads_Rewarded_Show(const Text& where)
{
    LogEvent("ads_reward_show", "placement", ValueOf(where), kRefresh);
}

void Firebase_Ads_Rewarded_Complete(const Text& where)
{
    LogEvent("ads_reward_complete", "placement", ValueOf(where), kRefresh);
}

void Firebase_Ads_Rewarded_Fail(const Text& where, const Text& errorMessage)
{
    // One missing text is enough to lose the whole event, the other text included.
    LogEvent("ads_reward_fail", {{"placement", ValueOf(where)}, {"errormsg", ValueOf(errorMessage)}}, kRefresh);
}

void RewardAdsCallShow(const Text& where, const Text& reason)
{
    // The ad outcomes send the place under `where`, while the funnel events above use `placement`;
    // a report over both has to join the two keys.
    LogEvent("reward_ads_call_show", WhereAndReason(where, reason), kRefresh);
}

void RewardAdsFinished(const Text& where, const Text& reason)
{
    LogEvent("reward_ads_finished", WhereAndReason(where, reason), kRefresh);
}

void RewardAdsSkipped(const Text& where, const Text& reason)
{
    LogEvent("reward_ads_skipped", WhereAndReason(where, reason), kRefresh);
}

void RewardAdsFailed(const Text& where, const Text& reason)
{
    LogEvent("reward_ads_failed", WhereAndReason(where, reason), kRefresh);
}

void InterAdsCallShow(const Text& where, const Text& reason)
{
    LogEvent("inter_ads_call_show", WhereAndReason(where, reason), kRefresh);
}

void InterAdsFinished(const Text& where, const Text& reason)
{
    LogEvent("inter_ads_finished", WhereAndReason(where, reason), kRefresh);
}

void InterAdsSkipped(const Text& where, const Text& reason)
{
    LogEvent("inter_ads_skipped", WhereAndReason(where, reason), kRefresh);
}

void InterAdsFailed(const Text& where, const Text& reason)
{
    LogEvent("inter_ads_failed", WhereAndReason(where, reason), kRefresh);
}

void BannerAdsImpression()
{
    LogEvent("banner_ads_impression", kRefresh);
}

}
