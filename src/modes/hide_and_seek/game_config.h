#pragma once

#include <map>
#include <string_view>

#include "base/json.h"

namespace bonko::HideAndSeek::Config {

/// The mode's tuning parameters.
enum class GameParam {
    Speed = 0,
    AngleLerpFactor = 1,
    UnitRotateSpeed = 2,
    EnemySpeed = 3,
    GameStartDelayDuration = 4,
    CoinRadius = 5,
    CameraGameZoom = 6,
    CameraMenuZoom = 7,
    CameraSeekZoom = 8,
    CoinsByRescue = 9,
    AudibilityRadius = 10,
    MinDistanceToEnemy = 11,
    RescueReloadDuration = 12,
};

std::string_view NameOf(GameParam param);

/// The tuning table: built-in defaults, over which the text resource "config" may lay its own values.
class GameConfig {
public:
    static constexpr std::string_view Name = "config";

    GameConfig();
    /// The defaults with the members of the text's "ParamsMap" laid over them; a member is a parameter's name or
    /// number. Throws `JsonError` for bad JSON or an unknown parameter.
    static GameConfig Parse(std::string_view text);
    static GameConfig Read(const Json& json);

    /// Throws `std::out_of_range`, naming the parameter, for one missing from the table.
    float GetValue(GameParam param) const;

    std::map<GameParam, double> ParamsMap;
};

/// The table of the mode's data file "hide_and_seek/config", or the defaults when there is none.
GameConfig LoadConfig();

}
