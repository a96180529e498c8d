/*
 * Builds the mode's tuning table and reads typed values from it. LoadConfig uses the defaults
 * alone when there is no data file; otherwise Read lays the file's entries over them. Values stay
 * as numbers or text until asked for, so text that does not parse is reported by GetValue or
 * GetV3Value, not while loading.
 */
#include "modes/hide_and_seek/game_config.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "base/text.h"
#include "engine/core/data_file.h"
#include "modes/hide_and_seek/string_util.h"

namespace bonko::HideAndSeek::Config {

namespace {

GameParam ParamNamed(const std::string& key, const Json& where)
{
    // TryParse also takes a parameter's number as text, provided that some parameter has that
    // number.
    if (const auto param = Utils::EnumUtils::TryParse<GameParam>(key))
        return *param;
    where.Fail("names no tuning parameter");
}

const GameConfig::Value& Stored(const std::map<GameParam, GameConfig::Value>& map, GameParam param)
{
    const auto found = map.find(param);
    // A parameter with neither a default nor an entry in the file ends up here, and the exception
    // carries its name.
    if (found == map.end())
        throw std::out_of_range(std::string(NameOf(param)));
    return found->second;
}

std::string Without(std::string text, std::string_view characters)
{
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

}

std::string_view NameOf(GameParam param)
{
    const auto name = Utils::EnumUtils::NameOf(param);
    if (!name)
        throw std::out_of_range("no tuning parameter");
    return *name;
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
    // Assignment replaces a default or adds a parameter that has none; parameters the file leaves
    // out keep their defaults.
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
    // Text is accepted as a number once trimmed, so " 2.5 " reads as 2.5. A stored vector gives no
    // text and is refused below.
    const std::string* text = std::get_if<std::string>(&value);
    const auto read = text ? ParseNumber<float>(Trim(*text)) : std::nullopt;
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
    // Keeps the parsed vector so that later calls skip the parsing, which is why this method is
    // not const. The assignment destroys the string behind `text`, but `parsed` holds its own
    // copy.
    ParamsMap[param] = *parsed;
    return *parsed;
}

std::optional<Vec3> GameConfig::TryParseVector3(std::string_view text)
{
    std::string prepared(text);
    // Brings the bracketed form to the "key:value" form with empty keys: "(1, 2, 3)" becomes ":1,:
    // 2,: 3)" and then ":1,:2,:3".
    if (prepared.find('(') != std::string::npos)
        prepared = Without(ReplaceAll(ReplaceAll(prepared, "(", ":"), ",", ",:"), ") ");
    prepared = Without(prepared, "\r\n}\"");
    const auto pieces = Utils::StringUtil::Split(prepared, ",");
    // Pieces beyond the third are ignored.
    if (pieces.size() < 3)
        return std::nullopt;
    Vec3 vector{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Axes go by position, not by key: in "x:1,y:2,z:3" the part after each colon is read and
        // the letter is never checked. A piece without a colon fails the whole vector.
        const auto parts = Utils::StringUtil::Split(pieces[axis], ":");
        const auto read = parts.size() > 1 ? ParseNumber<float>(Trim(parts[1])) : std::nullopt;
        if (!read)
            return std::nullopt;
        vector[axis] = *read;
    }
    return vector;
}

GameConfig LoadConfig()
{
    const auto file = Resources::Load<DataFile>("hide_and_seek/" + std::string(GameConfig::Name));
    // Only a missing file falls back to the defaults; a file that is there goes through Read and
    // its checks.
    return file ? GameConfig::Read(file->json) : GameConfig();
}

}
