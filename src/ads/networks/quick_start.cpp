/*
 * Drives ad cells from load to show to result. Preloaded formats need a Load first; a show then
 * takes the ready cell, polls it once a frame while it is showing, discards it and settles the
 * token. Views load as part of their first show and keep the cell, so later shows act on the same
 * one. Both find their cells by placement name in dictAdsCell and replace one that has failed.
 */
#include "ads/networks/quick_start.h"

#include "ads/core/ads_service.h"

namespace bonko::inline Vorlan::inline AdsSystem {

template <AdsFormat F, class Cell, class... Target>
bool PreloadedQuickStart<F, Cell, Target...>::IsReady(const std::string& placementName)
{
    return this->HasCellIn(Status::WaitToShow, placementName);
}

template <AdsFormat F, class Cell, class... Target>
void PreloadedQuickStart<F, Cell, Target...>::Load(const std::string& placementName)
{
    // The failed cell has to go first, or the lookup below would find it and no fresh one would be
    // made.
    if (this->HasCellIn(Status::Failed, placementName))
        this->Discard(placementName);

    std::shared_ptr<Cell> cell = this->CellOf(placementName);
    if (!cell) {
        const AdsPlacement* placement = this->UsablePlacement(placementName);
        // With no cell made, IsReady stays false and a later Show fails at once.
        if (!placement)
            return;
        cell = CreateAdsCell(*placement);
        this->dictAdsCell[placementName] = cell;
    }
    cell->Load();
}

template <AdsFormat F, class Cell, class... Target>
auto PreloadedQuickStart<F, Cell, Target...>::Show(const std::string& placementName, Target... target,
                                                   AdsParameters parameters) -> Token
{
    if (!IsReady(placementName))
        return Token::CreateHasResulted(ShowResult<F>::Failed);

    const std::shared_ptr<Cell> cell = this->CellOf(placementName);
    cell->Parameters = std::move(parameters);
    const Token token = Token::Create();
    this->adsService().StartRoutine(Present(cell, token, std::move(target)...));
    return token;
}

template <AdsFormat F, class Cell, class... Target>
Routine PreloadedQuickStart<F, Cell, Target...>::Present(std::shared_ptr<Cell> cell, Token token, Target... target)
{
    // If Show leaves the cell in any state but Showing, the loop is skipped and the outcome is
    // read right away.
    cell->Show(target...);
    while (cell->AdsStatus() == Status::Showing)
        co_await NextFrame{};

    // If it has failed, a load pass may have replaced it already.
    if (this->CellOf(cell->adsPlacement().name) == cell)
        this->Discard(cell->adsPlacement().name);
    // Comes after Discard, so whoever waits on the token no longer finds the used cell under its
    // placement. The cell may have been destroyed by then, but the shared pointer still holds the
    // object, so its outcome can be read.
    token.SetResult(cell->outcome());
}

template class PreloadedQuickStart<AdsFormat::Interstitial, InterstitialAdsCell>;
template class PreloadedQuickStart<AdsFormat::Rewarded, RewardedAdsCell>;
template class PreloadedQuickStart<AdsFormat::AppOpen, AppOpenAdsCell>;
template class PreloadedQuickStart<AdsFormat::Native, NativeAdsCell, std::shared_ptr<NativeLayout>>;

template <AdsFormat F>
bool ViewQuickStart<F>::IsShowing(const std::string& placementName)
{
    return this->HasCellIn(Status::Showing, placementName);
}

template <AdsFormat F>
bool ViewQuickStart<F>::IsShowingOrWillShow(const std::string& placementName)
{
    // A loading cell is judged by what it will do afterwards: it counts only if that action is
    // Show.
    if (this->HasCellIn(Status::Loading, placementName))
        return this->CellOf(placementName)->actionAfterLoaded() == BannerAction::Show;
    return IsShowing(placementName);
}

template <AdsFormat F>
auto ViewQuickStart<F>::Show(const std::string& placementName, ViewPosition<F> position, ViewSize<F> size,
                             AdsParameters parameters) -> Token
{
    if (this->HasCellIn(Status::Failed, placementName))
        this->Discard(placementName);
    // Any cell found here has not failed. The token is settled at once, so a caller who gets
    // Pending is not told through it how the load ends.
    if (const std::shared_ptr<Cell> existing = this->CellOf(placementName))
        return Token::CreateHasResulted(ShowAgain(*existing, std::move(parameters)));

    const AdsPlacement* placement = this->UsablePlacement(placementName);
    if (!placement)
        return Token::CreateHasResulted(Result::Failed);

    const std::shared_ptr<Cell> cell = CreateAdsCell(*placement, position, size);
    // Entered before the load starts, so that a second Show or a Hide during the load reaches this
    // cell.
    this->dictAdsCell[placementName] = cell;
    cell->Parameters = std::move(parameters);
    const Token token = Token::Create();
    this->adsService().StartRoutine(LoadToShow(cell, token));
    return token;
}

template <AdsFormat F>
void ViewQuickStart<F>::Hide(const std::string& placementName)
{
    if (const std::shared_ptr<Cell> cell = this->CellOf(placementName))
        cell->Hide();
}

template <AdsFormat F>
auto ViewQuickStart<F>::ShowAgain(Cell& cell, AdsParameters parameters) -> Result
{
    // Only a hidden cell takes the new parameters; one that is loading or on screen keeps those it
    // has.
    if (cell.AdsStatus() == Status::Hiding)
        cell.Parameters = std::move(parameters);
    cell.Show();
    // Read again after Show, which may have moved the cell on: a hidden one that is now on screen
    // gives Success.
    switch (cell.AdsStatus()) {
    case Status::Loading: return Result::Pending;
    case Status::Showing: return Result::Success;
    default: return Result::Failed;
    }
}

template <AdsFormat F>
Routine ViewQuickStart<F>::LoadToShow(std::shared_ptr<Cell> cell, Token token)
{
    cell->Load();
    while (cell->AdsStatus() == Status::Loading)
        co_await NextFrame{};
    // Anything but Failed counts, so a cell that ends its load hidden still gives Success.
    token.SetResult(cell->AdsStatus() == Status::Failed ? Result::Failed : Result::Success);
}

template class ViewQuickStart<AdsFormat::Banner>;
template class ViewQuickStart<AdsFormat::MRec>;

}
