#pragma once

#include <vector>

namespace bonko::HideAndSeek::UI {

/// The row of slots counting caught units: green ones when the player seeks, yellow when it hides. Slot i of
/// both rows shares one parent, shown while i is below the match's number of slots.
class UnitsHolder {
public:
    void SwitchToMode(bool isGreen, int maxCount);
    void SetCount(int count);
    int Count() const { return _count; }

    bool SlotShown(int index) const { return index < _maxCount; }
    bool GreenFilled(int index) const { return _isGreen && index < _count; }
    bool YellowFilled(int index) const { return !_isGreen && index < _count; }
    /// "Only one left": every hider but one caught, when seeking.
    bool OnlyOneLeft() const { return _isGreen && _count + 1 == _maxCount; }

private:
    int _count = 0;
    int _maxCount = 0;
    bool _isGreen = false;
};

}
