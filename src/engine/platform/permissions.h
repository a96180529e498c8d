#pragma once

#include <cstdint>
#include <string_view>

/// What the player lets the game do. A desktop has no dialog for it, so the `permissions` settings give the answer.
/// As on a phone, nothing is held until it has been asked for, and a grant is remembered.
namespace bonko::Permissions {

inline constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
inline constexpr std::string_view kNotifications = "android.permission.POST_NOTIFICATIONS";

/// A question that is answered on a later frame, whether or not anyone awaits it.
struct Question {
    std::int64_t answerFrame = 0;

    bool keepWaiting() const;
};

bool Has(std::string_view permission);
Question Request(std::string_view permission);

}
