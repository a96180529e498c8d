/*
 * Reads the store's names for the game from the settings, and builds links that it hands to the
 * device to open.
 */
#include "services/app/app_links.h"

#include "engine/core/settings.h"
#include "engine/platform/device.h"

namespace bonko {
namespace {

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Works byte by byte, so a space becomes %20 and the two UTF-8 bytes of é become %C3%A9. The cast
// keeps bytes above 127 from being formatted as negative numbers.
std::string EscapeUriData(std::string_view text)
{
    std::string escaped;
    for (const char c : text)
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return escaped;
}

}

std::string AppInfo::Identifier()
{
    return Settings::Get("store")["identifier"].As<std::string>();
}

std::string AppInfo::iosAppId()
{
    return Settings::Get("store")["iosAppId"].As<std::string>();
}

void OpenAppCrossPlatform::OpenAppMarket(std::string_view id)
{
    const std::string link = fmt::format("market://details?id={}", id);
    Log::Info("Url: {}", link);
    Device::OpenLink(link);
}

void OpenAppCrossPlatform::OpenSMS(std::string_view mobile_num, std::string_view message)
{
    // Escaping keeps an & or a # in the message from ending the body early.
    Device::OpenLink(fmt::format("sms:{}?body={}", mobile_num, EscapeUriData(message)));
}

}
