#pragma once

#include "engine/core/component.h"

namespace bonko {

/// Reports the ads' events and revenue, from when the ads manager has initialized. A network that is missing or has
/// failed to start is left out.
class AdsTracker : public Component {
protected:
    virtual void Subscribe() = 0;

    template <class Source, class Callback>
    void On(const Source& subject, Callback callback)
    {
        subject.SubscribeUntilDestroy(std::move(callback), this);
    }

private:
    void OnFirstFrame() final;
};

/// To the analytics service.
class ZQR_Tracking_Firebase final : public AdsTracker {
    void Subscribe() override;
    void SubscribeToInterstitials();
    void SubscribeToRewarded();
};

/// To the attribution service.
class ZQR_Tracking_AppsFlyer final : public AdsTracker {
    void Subscribe() override;

    template <class Manager>
    void SubscribeToFunnel(const Manager& manager, void (*click)(), void (*loaded)(), void (*shown)());
};

}
