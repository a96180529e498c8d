#include "modes/hide_and_seek/game_config.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/data_file.h"
#include "modes/hide_and_seek/utils.h"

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

const GameConfig::Value& Stored(const std::map<GameParam, GameConfig::Value>& map, GameParam param)
{
    const auto found = map.find(param);
    if (found == map.end())
        throw std::out_of_range(std::string(NameOf(param)));
    return found->second;
}

/// The whole text as a number; leading and trailing spaces allowed.
std::optional<float> ReadFloat(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Without(std::string text, std::string_view characters)
{
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

std::string Replaced(std::string_view text, char from, std::string_view to)
{
    std::string result;
    for (const char c : text)
        c == from ? void(result.append(to)) : result.push_back(c);
    return result;
}

}

std::string_view NameOf(GameParam param)
{
    return kNames.at(static_cast<size_t>(param));
}

GameConfig::GameConfig()
    : ParamsMap{{GameParam::Speed, 1.0},
                {GameParam::AngleLerpFactor, 10.0},
                {GameParam::UnitRotateSpeed, 300.0},
                {GameParam::EnemySpeed, 5.0},
                {GameParam::CoinRadius, 1.0},
                {GameParam::CoinsByRescue, 10.0},
                {GameParam::AudibilityRadius, 10.0},
                {GameParam::MinDistanceToEnemy, 5.0},
                {GameParam::RescueReloadDuration, 3.0},
                {GameParam::GameStartDelayDuration, 3.0},
                {GameParam::CameraGameZoom, 60.0},
                {GameParam::CameraMenuZoom, 88.0},
                {GameParam::CameraSeekZoom, 15.0}}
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
        config.ParamsMap[ParamNamed(key, value)] =
            value.IsString() ? GameConfig::Value(value.As<std::string>()) : GameConfig::Value(value.As<double>());
    return config;
}

float GameConfig::GetValue(GameParam param) const
{
    const Value& value = Stored(ParamsMap, param);
    if (const double* number = std::get_if<double>(&value))
        return static_cast<float>(*number);
    const std::string* text = std::get_if<std::string>(&value);
    const auto read = text ? ReadFloat(*text) : std::nullopt;
    if (!read)
        throw std::invalid_argument(std::string(NameOf(param)) + " is no number");
    return *read;
}

Vec3 GameConfig::GetV3Value(GameParam param)
{
    const Value& value = Stored(ParamsMap, param);
    if (const Vec3* vector = std::get_if<Vec3>(&value))
        return *vector;
    const std::string* text = std::get_if<std::string>(&value);
    const auto parsed = text ? TryParseVector3(*text) : std::nullopt;
    if (!parsed)
        throw std::bad_cast();
    ParamsMap[param] = *parsed;
    return *parsed;
}

std::optional<Vec3> GameConfig::TryParseVector3(std::string_view text)
{
    std::string prepared(text);
    if (prepared.find('(') != std::string::npos)
        prepared = Without(Replaced(Replaced(prepared, '(', ":"), ',', ",:"), ") ");
    prepared = Without(prepared, "\r\n}\"");
    const auto pieces = Utils::StringUtil::Split(prepared, ",");
    if (pieces.size() < 3)
        return std::nullopt;
    Vec3 vector{0};
    for (int axis = 0; axis < 3; ++axis) {
        const auto parts = Utils::StringUtil::Split(pieces[axis], ":");
        const auto read = parts.size() > 1 ? ReadFloat(parts[1]) : std::nullopt;
        if (!read)
            return std::nullopt;
        vector[axis] = *read;
    }
    return vector;
}

GameConfig LoadConfig()
{
    const auto file = Resources::Load<DataFile>("hide_and_seek/" + std::string(GameConfig::Name));
    return file ? GameConfig::Read(file->json) : GameConfig();
}

}
