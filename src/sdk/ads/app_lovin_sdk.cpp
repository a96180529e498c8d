/*
 * Turns a consent state into its name; a value outside the enum throws.
 */
#include "sdk/ads/app_lovin_sdk.h"

namespace bonko {

std::string_view ToString(ConsentDialogState state)
{
    constexpr std::array kNames{"Undetermined", "Applies", "DoesNotApply"};
    return kNames.at(static_cast<size_t>(state));
}

}
