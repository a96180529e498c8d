#pragma once

#include <map>

#include "ads/networks/cells/full_screen_ads_cell.h"
#include "ads/networks/cells/native_ads_cell.h"
#include "ads/networks/cells/view_ads_cell.h"
#include "ads/networks/listed_placements.h"
#include "base/text.h"
#include "engine/core/routine.h"

// A network's side of a format, complete but for its cells: an adapter only says how to make one.
namespace bonko::inline Vorlan::inline AdsSystem {

/// Keeps at most one cell for each placement.
template <class Part, class Cell>
class QuickStart : public ListedPlacements<Part> {
public:
    explicit QuickStart(AdsService& network) : ListedPlacements<Part>(network, "") {}

    /// The list that is in use.
    std::vector<AdsPlacement>& listPlacementAndroid = this->ListPlacement();
    std::vector<AdsPlacement> listPlacementIos{AdsPlacement::CreateDefault("")};

protected:
    using Status = typename Cell::Status;

    std::shared_ptr<Cell> CellOf(const std::string& placementName) const
    {
        const auto found = dictAdsCell.find(placementName);
        return found == dictAdsCell.end() ? nullptr : found->second;
    }
    bool HasCellIn(Status status, const std::string& placementName) const
    {
        const auto cell = CellOf(placementName);
        return cell && cell->AdsStatus() == status;
    }
    /// Null when there is no such placement, or its key is blank.
    const AdsPlacement* UsablePlacement(const std::string& placementName) const
    {
        const AdsPlacement* placement = this->FindPlacement(placementName);
        return placement && !IsBlank(placement->key) ? placement : nullptr;
    }
    void Discard(const std::string& placementName)
    {
        if (const auto entry = dictAdsCell.extract(placementName))
            entry.mapped()->Destroy();
    }

    std::map<std::string, std::shared_ptr<Cell>> dictAdsCell;

private:
    void ReportDuplicate(const std::string& placementName) const override
    {
        Log::Error("Cannot add {} placement because exist: {}", WordFor(this->format()), placementName);
    }
};

/// For ads that are loaded ahead. A show uses its cell up.
template <AdsFormat F, class Cell, class... Target>
class PreloadedQuickStart : public QuickStart<PreloadedAdsService<F, Target...>, Cell> {
public:
    using QuickStart<PreloadedAdsService<F, Target...>, Cell>::QuickStart;
    using Token = WaitToken<ShowResult<F>>;

    bool IsReady(const std::string& placementName) override;
    /// Replaces a cell that has failed, and leaves any other alone.
    void Load(const std::string& placementName) override;
    Token Show(const std::string& placementName, Target... target, AdsParameters parameters) override;

private:
    using Status = typename Cell::Status;

    virtual std::shared_ptr<Cell> CreateAdsCell(const AdsPlacement& placement) = 0;

    Routine Present(std::shared_ptr<Cell> cell, Token token, Target... target);
};

/// For banners and MRecs, which are loaded by their first show and keep their cell.
template <AdsFormat F>
class ViewQuickStart : public QuickStart<ViewAdsService<F>, ViewAdsCell<F>> {
public:
    using QuickStart<ViewAdsService<F>, ViewAdsCell<F>>::QuickStart;
    using Token = WaitToken<ShowResult<F>>;

    bool IsReady(const std::string& placementName) override { return !IsShowing(placementName); }
    bool IsShowing(const std::string& placementName) override;
    bool IsShowingOrWillShow(const std::string& placementName) override;
    /// `Pending` while an earlier show is still loading. A cell that exists keeps its position and size.
    Token Show(const std::string& placementName, ViewPosition<F> position, ViewSize<F> size,
               AdsParameters parameters) override;
    void Hide(const std::string& placementName) override;

private:
    using Cell = ViewAdsCell<F>;
    using Status = typename Cell::Status;
    using Result = ShowResult<F>;

    virtual std::shared_ptr<Cell> CreateAdsCell(const AdsPlacement& placement, ViewPosition<F> position,
                                                ViewSize<F> size) = 0;

    static Result ShowAgain(Cell& cell, AdsParameters parameters);
    static Routine LoadToShow(std::shared_ptr<Cell> cell, Token token);
};

template <AdsFormat F>
using FullScreenQuickStart = PreloadedQuickStart<F, FullScreenCellOf<F>>;

using InterstitialAdsServiceQuickStart = FullScreenQuickStart<AdsFormat::Interstitial>;
using RewardedAdsServiceQuickStart = FullScreenQuickStart<AdsFormat::Rewarded>;
using AppOpenAdsServiceQuickStart = FullScreenQuickStart<AdsFormat::AppOpen>;
using NativeAdsServiceQuickStart = PreloadedQuickStart<AdsFormat::Native, NativeAdsCell, std::shared_ptr<NativeLayout>>;
using BannerAdsServiceQuickStart = ViewQuickStart<AdsFormat::Banner>;
using MRecAdsServiceQuickStart = ViewQuickStart<AdsFormat::MRec>;

}
