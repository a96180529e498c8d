#pragma once

namespace bonko::HideAndSeek::UI {

/// What a won match pays: the coins that the player picked up, plus a fixed sum. It is read once, when the win
/// is shown, so that the sum shown, paid and doubled stays one even while coins are still being picked up.
class WinReward {
public:
    static constexpr int coinWinReward = 100;

    explicit WinReward(int coinsCollected) : total(coinsCollected + coinWinReward) {}
    int TotalCoinWinReward() const { return total; }

private:
    int total;
};

}
