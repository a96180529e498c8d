/*
 * Turns a clip's JSON into tracks and sorted events, and reports bad input on the JSON value at
 * fault. The length and the loop flag are read first, because the tracks take their time limit and
 * default period from them. Each track gathers its keys in order and then works out their slopes.
 * A part written for both sides ends up as two tracks, the left one mirrored from the right.
 */
#include "engine/animation/animation_clip.h"

#include "base/text.h"
#include "engine/animation/animated_property.h"
#include "engine/core/resources.h"

namespace bonko {
namespace {

/// A part whose name ends in this stands for a right one and its mirror image.
constexpr char kBothSides = '*';

float ReadPositive(const Json& json)
{
    const float value = json.As<float>();
    // Zero is refused as well, since a period of 0 would mean a track that does not repeat.
    if (value <= 0)
        json.Fail("expected a number above 0");
    return value;
}

float ReadTime(std::string_view text, const Json& where, float latest)
{
    const auto time = ParseNumber<float>(text);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!time || !(*time >= 0 && *time <= latest))
        where.Fail(fmt::format("expected a time from 0 to {}", latest));
    return *time;
}

Vec4 ReadValue(const Json& json, AnimationTrack& track)
{
    if (track.property->kind != AnimatedProperty::Kind::Choice)
        return track.property->parse(json);
    // The value is a place in the track's own list of names, not yet a child's index. Keys "open",
    // "shut", "open" get 0, 1 and 2, with the repeated name stored twice.
    track.choices.push_back(json.As<std::string>());
    return Vec4(float(track.choices.size() - 1));
}

/// `label` is "TIME" or "TIME EASE".
void ReadKey(std::string_view label, const Json& json, float clipSeconds, AnimationTrack& track)
{
    // Without a blank this is `npos`, and the `substr` below then takes the whole label as the
    // time.
    const size_t blank = label.find(' ');
    AnimationTrack::Key key{.time = ReadTime(label.substr(0, blank), json, clipSeconds),
                            .value = ReadValue(json, track)};
    if (blank != label.npos && !(key.ease = ParseEase(label.substr(blank + 1))))
        json.Fail("unknown ease");
    // Equal times are refused too. `Sample` relies on this order for its binary search.
    if (!track.keys.empty() && key.time <= track.keys.back().time)
        json.Fail("keys must be in time order");
    if (track.period > 0 && key.time >= track.period)
        json.Fail("keys must come before the end of their loop, which leads round to the first");
    track.keys.push_back(key);
}

/// `target` is "PART.PROPERTY".
AnimationTrack ReadTrack(const std::string& target, const Json& json, const AnimationClip& clip)
{
    // The last dot counts, so a part's name may contain dots itself. ".position" gives an empty
    // part, which means the animator's own object.
    const size_t dot = target.rfind('.');
    AnimationTrack track{.part = target.substr(0, dot), .period = clip.loop ? clip.seconds : 0};
    if (dot == target.npos || !(track.property = AnimatedProperty::Named(target.substr(dot + 1))))
        json.Fail("expected a part, a dot and a known property");

    // A bare value becomes a single key, which `Sample` returns at any time, so it needs no
    // slopes.
    if (!json.IsObject()) {
        track.keys.push_back({.value = ReadValue(json, track)});
        return track;
    }
    // Replaces the clip's own period. It has to be known before the keys are read, because
    // `ReadKey` checks them against it.
    if (json["every"])
        track.period = ReadPositive(json["every"]);
    for (const auto& [label, value] : json.Members()) {
        if (label != "every")
            ReadKey(label, value, clip.seconds, track);
    }
    if (track.keys.empty())
        json.Fail("expected at least one key");
    track.Smooth();
    return track;
}

/// The left twin of a track of the right side, `stride` periods behind it.
AnimationTrack LeftTwin(AnimationTrack track, float stride)
{
    track.part.back() = 'L';
    // A stride of 0.5 with a period of 1.2 lets the left side lag by 0.6 seconds. Without a period
    // there is no lag.
    track.delay = stride * track.period;
    for (AnimationTrack::Key& key : track.keys) {
        key.value = track.property->Mirrored(key.value);
        // The slopes were worked out from the unmirrored values, so they have to change sides
        // along with them.
        key.slope = track.property->Mirrored(key.slope);
    }
    return track;
}

}

std::shared_ptr<AnimationClip> AnimationClip::Load(const AssetFile& file)
{
    return FromJson(file.ReadJson(), file.name);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, std::string name)
{
    json.AllowOnly({"note", "seconds", "loop", "stride", "tracks", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->seconds = ReadPositive(json["seconds"]);
    clip->loop = json["loop"].Or(false);

    for (const auto& [target, keys] : json["tracks"].Members()) {
        AnimationTrack track = ReadTrack(target, keys, *clip);
        if (track.part.ends_with(kBothSides)) {
            // "Hand*" becomes "HandR" here and "HandL" in the twin. The twin is made from a copy,
            // so this must come before the track is moved away.
            track.part.back() = 'R';
            clip->tracks.push_back(LeftTwin(track, json["stride"].Or(0.0f)));
        }
        clip->tracks.push_back(std::move(track));
    }
    for (const auto& [time, event] : json["events"].Members())
        clip->events.push_back({ReadTime(time, event, clip->seconds), event.As<std::string>()});
    // Stable, so events at the same time keep the order in which they were read.
    std::ranges::stable_sort(clip->events, {}, &Moment::time);
    return clip;
}

}
