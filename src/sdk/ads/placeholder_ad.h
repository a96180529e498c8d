#pragma once

#include <optional>

#include "base/math.h"
#include "sdk/ads/ad_types.h"

namespace bonko {

class Object;

/// One ad of either stand-in, from its load to its close. It answers on later frames, as the `ads` and `services`
/// settings tell it to, and takes its picture off the screen when it dies.
class PlaceholderAd : public Entity, public AdLifeEvents<> {
public:
    enum class State { Idle, Loading, Failed, Ready, Showing };

    explicit PlaceholderAd(AdKind kind) : kind(kind) {}
    ~PlaceholderAd() override;

    /// Where a banner or an MRec goes, as for `AdView::Place`.
    Vec2 anchor{0.5f, 0};
    std::optional<Vec2> size;
    /// In US dollars, once for each ad that is seen.
    Event<double> onRevenue;

    State state() const { return currentState; }

    void Load();
    void Show();
    void Hide();

private:
    void FinishLoad();
    void ShowCard();
    void ShowView();
    void ReportRevenue();

    AdKind kind;
    State currentState = State::Idle;
    Ref<Object> screen;
    bool owesReward = false;
};

/// A copy of an ad screen that survives scene loads; none when there is no such prefab.
Ref<Object> OpenAdScreen(std::string_view path);

}
