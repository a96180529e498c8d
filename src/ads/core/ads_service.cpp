#include "ads/core/ads_service.h"

#include "ads/core/ads_service_not_support.h"

namespace bonko::inline Vorlan::inline AdsSystem {

struct AdsService::UnsupportedParts {
    // Must stay first: members are initialized in order of declaration, and the parts below are
    // built from it.
    AdsService& network;
    InterstitialAdsService_NotSupport interstitial{network};
    RewardedAdsService_NotSupport rewarded{network};
    BannerAdsService_NotSupport banner{network};
    AppOpenAdsService_NotSupport appOpen{network};
    NativeAdsService_NotSupport native{network};
    MRecAdsService_NotSupport mRec{network};
};

AdsService::AdsService() : unsupported(new UnsupportedParts{*this}) {}

// Defined here because `unique_ptr` needs the complete `UnsupportedParts` to delete it.
AdsService::~AdsService() = default;

InterstitialAdsService& AdsService::Interstitial()
{
    return unsupported->interstitial;
}

RewardedAdsService& AdsService::Rewarded()
{
    return unsupported->rewarded;
}

BannerAdsService& AdsService::Banner()
{
    return unsupported->banner;
}

AppOpenAdsService& AdsService::AppOpen()
{
    return unsupported->appOpen;
}

NativeAdsService& AdsService::Native()
{
    return unsupported->native;
}

MRecAdsService& AdsService::MRec()
{
    return unsupported->mRec;
}

std::array<SubAdsService*, 6> AdsService::GetAllSubAdsService()
{
    return {&Interstitial(), &Rewarded(), &Banner(), &AppOpen(), &Native(), &MRec()};
}

SubAdsService& AdsService::PartFor(AdsFormat format)
{
    for (SubAdsService* part : GetAllSubAdsService()) {
        // Matches by the part's own format, so the order of the list does not matter.
        if (part->format() == format)
            return *part;
    }
    throw std::invalid_argument("No such ad format");
}

}
