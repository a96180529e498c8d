#include "framework/util/text_label_extension.h"

#include "base/composite_format.h"
#include "engine/gui/label.h"

namespace bonko::TextLabelExtension {
namespace {

constexpr const char* kPlainNumber = "{0}";

/// Runs over `Running` values and shows each as a `Shown`.
template <class Running, class Shown>
Tween Count(Label& label, std::string format, Shown from, Shown to, float duration)
{
    const auto show = [&label, format = std::move(format)](Running value) {
        label.SetText(FormatComposite(format, static_cast<Shown>(value)));
    };
    return tween::Value<Running>(label, from, to, duration, show).SetEase(Ease::Linear);
}

}

Tween DoTextNumber(Label& label, int from, int to, float duration)
{
    return Count<int>(label, kPlainNumber, from, to, duration);
}

Tween DoTextNumber(Label& label, float from, float to, float duration)
{
    return Count<float>(label, kPlainNumber, from, to, duration);
}

Tween DoTextNumber(Label& label, std::string format, int from, int to, float duration)
{
    // A float could not hold every amount, and the count would end beside its target.
    return Count<double>(label, std::move(format), from, to, duration).Unscaled();
}

Tween DoTextNumber(Label& label, std::string format, float from, float to, float duration)
{
    return Count<float>(label, std::move(format), from, to, duration).Unscaled();
}

}
