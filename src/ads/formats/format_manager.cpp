/*
 * Takes a request from its conditions to a result by the same steps in every format.
 * `ChooseAndShow` either refuses or hands the chosen ad to the format's own callback, which
 * announces it and has `Follow` wait for the network. On both paths `OnAfterValidate` goes out
 * before `OnAfterShow`, and the caller's token ends with a result.
 */
#include "ads/formats/format_manager.h"

#include "base/log.h"

namespace bonko::inline Vorlan::inline AdsSystem {

template <AdsFormat F>
auto FormatManager<F>::ChooseAndShow(const std::string& placementName, const AdsParameters& parameters,
                                     const std::function<Token(const AdsReadyData&)>& show) -> Token
{
    // Tested before the selection, which may ask networks to load, so a forbidden show starts no
    // load.
    if (!IsEnoughConditionShow())
        return Refuse(Validation::NotEnoughCondition, Result::NotEnoughCondition,
                      fmt::format("Not enough condition to show {}", WordFor(F)), parameters);
    if (const std::optional<AdsReadyData> ad = SelectAdsReadyOrLoadIfNot(placementName))
        return show(*ad);
    return Refuse(Validation::NoAdsServiceReady, Result::NoAdsServiceReady, "No ads ready", parameters);
}

template <AdsFormat F>
auto FormatManager<F>::Refuse(Validation validation, Result result, std::string_view message,
                              const AdsParameters& parameters) -> Token
{
    Log::Write(LogLevel::Info, message);
    PhaseEvents.OnAfterValidate.Emit({{parameters}, validation});
    PhaseEvents.OnAfterShow.Emit({{parameters}, result});
    return Token::CreateHasResulted(result);
}

template <AdsFormat F>
void FormatManager<F>::Announce(Validation validation, const AdsReadyData& ad, const AdsParameters& parameters)
{
    PhaseEvents.OnAfterValidate.Emit({{parameters}, validation, ad.AdsServiceId(), ad.placementName});
}

template <AdsFormat F>
auto FormatManager<F>::Follow(const Token& show, const AdsReadyData& ad, const AdsParameters& parameters) -> Token
{
    // A token of the caller's own, so that it has a result to read even when the network's has none.
    const Token answer = Token::Create();
    // The manager may be gone when the network finishes. The events are skipped then, but the
    // caller's token still gets its result.
    show.OnFinish(
        [self = Ref<FormatManager>(this), answer, ad, id = ad.AdsServiceId(), parameters](const Token& ended) {
            const Result result = OutcomeOf(ended);
            if (self) {
                // The format updates its state before listeners hear of the end, so a listener to
                // a full-screen ad already finds `IsShowing()` false.
                self->OnShowEnded(result, ad);
                self->PhaseEvents.OnAfterShow.Emit({{parameters}, result, id, ad.placementName});
            }
            answer.SetResult(result);
        });
    return answer;
}

template <AdsFormat F>
auto FormatManager<F>::OutcomeOf(const Token& finishedShow) -> Result
{
    return finishedShow.HasResulted() ? finishedShow.Result() : Result::Failed;
}

// The template bodies are in this file, so a new format links only once it has a line here.
template class FormatManager<AdsFormat::Interstitial>;
template class FormatManager<AdsFormat::Rewarded>;
template class FormatManager<AdsFormat::AppOpen>;
template class FormatManager<AdsFormat::Banner>;
template class FormatManager<AdsFormat::MRec>;
template class FormatManager<AdsFormat::Native>;

}
