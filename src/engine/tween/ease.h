#pragma once

#include <optional>
#include <string_view>

namespace bonko {

/// The standard easing shapes. `In` starts slowly, `Out` ends slowly; `Back` and `Elastic` overshoot.
enum class Ease {
    // clang-format off
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    // clang-format on
};

/// The eased progress at `t`: exactly 0 at or before 0, exactly 1 at or after 1, and unclamped in between.
float Evaluate(Ease ease, float t);

/// The ease that data files call `name`: "linear", "outBack", "inOutSine" and so on.
std::optional<Ease> ParseEase(std::string_view name);

}
