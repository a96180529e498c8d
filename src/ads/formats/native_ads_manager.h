#pragma once

#include "ads/formats/format_manager.h"

namespace bonko::inline Vorlan::inline AdsSystem {

struct NativeLayout;

/// Has the networks fill layouts that the game draws itself. Any number may be on screen, beside any other ad.
class NativeAdsManager final : public FormatManager<AdsFormat::Native> {
public:
    NativeEvents Events;

    /// The token finishes when the layout is filled; a refusal's is finished already.
    Token Show(const std::shared_ptr<NativeLayout>& layout, const AdsRequest& request);
    Token Show(const std::shared_ptr<NativeLayout>& layout, std::string_view where = {}, std::string_view reason = {});

private:
    void OnShowEnded(Result, const AdsReadyData& ad) override { ReloadLater(ad); }
};

}
