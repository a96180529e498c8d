#include "modes/hide_and_seek/game_config.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/data_file.h"

namespace bonko::HideAndSeek::Config {

namespace {

constexpr std::array<std::string_view, 13> kNames = {"Speed",
                                                     "AngleLerpFactor",
                                                     "UnitRotateSpeed",
                                                     "EnemySpeed",
                                                     "GameStartDelayDuration",
                                                     "CoinRadius",
                                                     "CameraGameZoom",
                                                     "CameraMenuZoom",
                                                     "CameraSeekZoom",
                                                     "CoinsByRescue",
                                                     "AudibilityRadius",
                                                     "MinDistanceToEnemy",
                                                     "RescueReloadDuration"};

GameParam ParamNamed(const std::string& key, const Json& where)
{
    for (size_t index = 0; index < kNames.size(); ++index) {
        if (key == kNames[index] || key == std::to_string(index))
            return static_cast<GameParam>(index);
    }
    where.Fail("names no tuning parameter");
}

}

std::string_view NameOf(GameParam param)
{
    return kNames.at(static_cast<size_t>(param));
}

GameConfig::GameConfig()
    : ParamsMap{{GameParam::Speed, 1},
                {GameParam::AngleLerpFactor, 10},
                {GameParam::UnitRotateSpeed, 300},
                {GameParam::EnemySpeed, 5.0},
                {GameParam::CoinRadius, 1.0},
                {GameParam::CoinsByRescue, 10.0},
                {GameParam::AudibilityRadius, 10.0},
                {GameParam::MinDistanceToEnemy, 5},
                {GameParam::RescueReloadDuration, 3},
                {GameParam::GameStartDelayDuration, 3},
                {GameParam::CameraGameZoom, 60},
                {GameParam::CameraMenuZoom, 88},
                {GameParam::CameraSeekZoom, 15}}
{}

GameConfig GameConfig::Parse(std::string_view text)
{
    return Read(Json::Parse(text, std::string(Name)));
}

GameConfig GameConfig::Read(const Json& json)
{
    json.AllowOnly({"ParamsMap"});
    GameConfig config;
    for (const auto& [key, value] : json["ParamsMap"].Members())
        config.ParamsMap[ParamNamed(key, value)] = value.As<double>();
    return config;
}

float GameConfig::GetValue(GameParam param) const
{
    const auto found = ParamsMap.find(param);
    if (found == ParamsMap.end())
        throw std::out_of_range(std::string(NameOf(param)));
    return static_cast<float>(found->second);
}

GameConfig LoadConfig()
{
    const auto file = Resources::Load<DataFile>("hide_and_seek/" + std::string(GameConfig::Name));
    return file ? GameConfig::Read(file->json) : GameConfig();
}

}
