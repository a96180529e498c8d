#pragma once

#include "base/json.h"

/// What an installation may change: `assets/settings.json`, with any overlays.
namespace bonko::Settings {

/// `Settings::Get("ads")["fill"].As<bool>()`.
Json Get(std::string_view key);

/// Lays more settings over the present ones. Throws a `JsonError`, changing nothing, for a key that the defaults
/// lack, a value of another type or a number too large for a float. An object that is empty in the defaults takes any
/// members.
void Overlay(const Json& overlay);

}
