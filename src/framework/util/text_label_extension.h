#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace bonko {
class Label;
}

/// Tweens that count a label's number up or down at an even pace, and die with the label.
namespace bonko::TextLabelExtension {

/// In scaled time.
Tween DoTextNumber(Label& label, int from, int to, float duration);
Tween DoTextNumber(Label& label, float from, float to, float duration);

/// In unscaled time, through a format such as "+{0} Coins". The integer form truncates on the way.
Tween DoTextNumber(Label& label, std::string format, int from, int to, float duration);
Tween DoTextNumber(Label& label, std::string format, float from, float to, float duration);

}
