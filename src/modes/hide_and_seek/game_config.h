#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/json.h"
#include "base/math.h"
#include "modes/hide_and_seek/enum_utils.h"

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

}

template <>
struct bonko::HideAndSeek::Utils::EnumUtils::Names<bonko::HideAndSeek::Config::GameParam> {
    using enum Config::GameParam;
    static constexpr std::pair<Config::GameParam, std::string_view> kValues[] = {
        {Speed, "Speed"},
        {AngleLerpFactor, "AngleLerpFactor"},
        {UnitRotateSpeed, "UnitRotateSpeed"},
        {EnemySpeed, "EnemySpeed"},
        {GameStartDelayDuration, "GameStartDelayDuration"},
        {CoinRadius, "CoinRadius"},
        {CameraGameZoom, "CameraGameZoom"},
        {CameraMenuZoom, "CameraMenuZoom"},
        {CameraSeekZoom, "CameraSeekZoom"},
        {CoinsByRescue, "CoinsByRescue"},
        {AudibilityRadius, "AudibilityRadius"},
        {MinDistanceToEnemy, "MinDistanceToEnemy"},
        {RescueReloadDuration, "RescueReloadDuration"},
    };
};

namespace bonko::HideAndSeek::Config {

/// The tuning table: built-in defaults, over which the text resource "config" may lay its own values.
class GameConfig {
public:
    static constexpr std::string_view Name = "config";

    GameConfig();
    /// The defaults with the members of the text's "ParamsMap" laid over them; a member is a parameter's name or
    /// number. Throws `JsonError` for bad JSON or an unknown parameter.
    static GameConfig Parse(std::string_view text);
    static GameConfig Read(const Json& json);

    /// Throws `std::out_of_range`, naming the parameter, for one missing from the table, and
    /// `std::invalid_argument` for a stored text that is no number or a stored vector.
    float GetValue(GameParam param) const;
    /// The stored vector. A stored text that reads as one is replaced by it; anything else throws `std::bad_cast`,
    /// and a missing parameter throws as for `GetValue`.
    Vec3 GetV3Value(GameParam param);

    /// Reads "(x, y, z)" and object-like text such as {"x":1,"y":2,"z":3}: the first three pieces between commas,
    /// each from its first colon on. None unless all three read as numbers.
    static std::optional<Vec3> TryParseVector3(std::string_view text);

    /// A number, or a text or vector that a data file gave.
    using Value = std::variant<double, std::string, Vec3>;
    std::map<GameParam, Value> ParamsMap;
};

/// The table of the mode's data file "hide_and_seek/config", or the defaults when there is none.
GameConfig LoadConfig();

}
