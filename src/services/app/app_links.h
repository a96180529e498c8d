#pragma once

#include <string>
#include <string_view>

namespace bonko {

/// What the stores call this game, from the `store` settings.
namespace AppInfo {

std::string Identifier();
std::string iosAppId();

}

/// Opens other apps through the platform's links.
namespace OpenAppCrossPlatform {

/// The store page of the app with that identifier.
void OpenAppMarket(std::string_view id);
/// The message composer, filled in.
void OpenSMS(std::string_view mobile_num, std::string_view message);

}

}
