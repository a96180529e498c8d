#pragma once

#include "framework/streams/money_stream.h"
#include "ui/widgets/emission_and_fly_effect_ui.h"

namespace bonko::inline MoneyDisplayerSystem {

/// A coin or gem counter. It follows its wallet one frame behind, which leaves whoever pays the rest of the frame to
/// announce an effect; the number then rises with that instead.
class MoneyDisplayer : public Component {
public:
    using Finished = EmissionAndFlyEffectUI::Finished;

    MoneyType moneyType = MoneyType::Coin;
    Ref<Label> textAmount;
    /// "1.2K" for 1200.
    bool useAbbreviated = false;
    /// Without one it follows the wallet at once, and can show no fly-in.
    Ref<EmissionAndFlyEffectUI> emissionAndFlyEffect;
    Ref<RectTransform> destFlyPoint;
    /// For a counter that a popup with its own counter of the wallet may cover: while another shown counter of the
    /// wallet flies a gain in, this one keeps its number, and takes the new one when that flight has landed.
    bool holdWhileAnotherFlies = false;

    /// The amount that is shown.
    const Decimal& currentAnimateAmount() const { return shownAmount; }
    void SetAnimateAmount(const Decimal& amount);
    void PlusAnimationAmount(const Decimal& amount) { SetAnimateAmount(shownAmount + amount); }

    /// Bracket an animation of the caller's own, which reports each arrival with `PlusAnimationAmount`.
    void BeginCustomPlusEffect();
    void EndCustomPlusEffect();

    /// Flies a gain in. For 0 or less nothing happens, and `onFinished` is not called.
    void ShowPlusEffect(const Object& emissionPoint, const Decimal& amountPlussed, Finished onFinished = {});
    /// The same for whatever the wallet holds that is neither shown nor on its way.
    void ShowPlusEffect(const Object& emissionPoint, Finished onFinished = {});

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTransaction(const MoneyTransactionData& transactionData);
    Routine RefreshUnlessAnnounced();
    /// Another counter of this wallet that is shown is flying a gain in.
    bool AnotherFlies() const;
    /// Shows the wallet's amount, unless an effect is still playing: the last one to end does that.
    void RefreshIfIdle();
    void Refresh();

    Decimal shownAmount;
    std::int64_t amountInFlight = 0;
    bool needShowPlusEffect = false;
    int countPlusEffectPlaying = 0;
};

}
