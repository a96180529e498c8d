/*
 * Builds particle effects from JSON and answers small questions about them, such as where a tile
 * lies on its sheet. `FromJson` starts from a default effect and lets three readers fill in
 * emission, motion and look; a field that is absent mostly keeps its default. Values out of range
 * are reported on the JSON node that holds them. Children are effects of their own, read in the
 * same way.
 */
#include "engine/particles/particle_effect.h"

#include "base/random.h"
#include "engine/core/palette.h"
#include "engine/core/resources.h"
#include "engine/tween/curve.h"

namespace bonko {
namespace {

/// The cycle of an effect that is one burst: over at once, so that playing it again bursts again.
constexpr float kBurstSeconds = 0.001f;

/// The tiles of the shared sheet, in order.
constexpr std::string_view kSpriteNames[] = {"dot",      "glow", "puff",   "sparkle", "star",  "confetti",
                                             "streamer", "ring", "bubble", "drop",    "flame", "heart",
                                             "snore",    "note", "streak", "bang"};

/// A number, or `[min, max]`.
Spread ReadSpread(const Json& json, Spread fallback)
{
    const Vec2 range = json.Or(Vec2(fallback.min, fallback.max));
    // Equal ends are fine and make a constant.
    if (range.x > range.y)
        json.Fail("expected the smaller number first");
    return {range.x, range.y};
}

int ReadTile(const Json& json, int tileCount)
{
    // A name stands for its place in `kSpriteNames`, so "star" is 4; a number is taken as it is.
    const int tile =
        json.IsString() ? int(std::ranges::find(kSpriteNames, json.As<std::string>()) - kSpriteNames) : json.As<int>();
    // Tiles count from 0, so a sheet of 4 by 4 takes 0 to 15.
    if (tile < 0 || tile >= tileCount)
        json.Fail("no such sprite");
    return tile;
}

SpriteSheet ReadSheet(const Json& effect)
{
    SpriteSheet sheet;
    if (const Json json = effect["sheet"]) {
        json.AllowOnly({"texture", "tiles", "tilesPerLife"});
        sheet.texture = json["texture"].As<std::string>();
        sheet.tiles = json["tiles"].Or(Vec2(1));
        sheet.tilesPerLife = json["tilesPerLife"].Or(0.0f);
        // `UvOf` divides by both counts, so neither may be 0.
        if (sheet.tiles.x < 1 || sheet.tiles.y < 1 || sheet.tilesPerLife < 0)
            json.Fail("expected at least one tile each way, played forward");
    }
    // Listed sprites replace the default ones; without a list those stay.
    if (effect["sprites"].size() > 0)
        sheet.firstTiles.clear();
    // The sprites lie beside `sheet` in the effect, not inside it. They come last because their
    // limit depends on the tile counts read above.
    for (const Json& sprite : effect["sprites"].Items())
        sheet.firstTiles.push_back(ReadTile(sprite, sheet.tiles.x * sheet.tiles.y));
    return sheet;
}

/// `[[share, colour], ..]`, joined in straight lines.
OverLife<Color> ReadGradient(const Json& json)
{
    std::vector<std::pair<float, Color>> stops;
    for (const Json& stop : json.Items())
        stops.emplace_back(stop[0].As<float>(), Palette::Read(stop[1]));
    if (stops.empty())
        return OverLife(kWhite);
    return OverLife<Color>::From([&](float share) {
        // Up to the first stop, its colour holds. After that the loop overwrites the colour for
        // each stop that `share` has passed, so the last such stretch counts. With stops at 0, 0.5
        // and 1, a share of 0.75 ends halfway between the second and third. This relies on stops
        // in rising order.
        Color color = stops.front().second;
        for (size_t next = 1; next < stops.size() && share > stops[next - 1].first; ++next)
            color = Lerp(stops[next - 1].second, stops[next].second,
                         InverseLerp(stops[next - 1].first, stops[next].first, share));
        return color;
    });
}

void ReadEmission(const Json& json, ParticleEffect& effect)
{
    // An effect with just a `burst`, or with no emission at all, gets the very short cycle, unless
    // it gives its own `seconds`.
    const bool lonelyBurst = !json["rate"] && !json["bursts"] && !json["loop"].Or(false);
    effect.seconds = json["seconds"].Or(lonelyBurst ? kBurstSeconds : effect.seconds);
    if (effect.seconds <= 0)
        json["seconds"].Fail("expected a number above 0");
    effect.loop = json["loop"].Or(effect.loop);
    effect.playOnActivation = json["playOnActivation"].Or(effect.playOnActivation);
    effect.localSpace = json["localSpace"].Or(effect.localSpace);
    effect.maxParticles = json["maxParticles"].Or(effect.maxParticles);
    effect.rate = json["rate"].Or(effect.rate);
    if (json["shape"])
        effect.shape = EmitterShape::FromJson(json["shape"]);
    // Short for a single entry in `bursts` at time 0. Both may be given, and then they add up.
    if (json["burst"])
        effect.bursts.push_back({0, json["burst"].As<int>()});
    for (const Json& burst : json["bursts"].Items()) {
        const float time = burst[0].As<float>();
        // The end itself is outside the cycle: with 2 seconds, 1.9 is accepted and 2 is not.
        // `seconds` must therefore be settled before this loop.
        if (time < 0 || time >= effect.seconds)
            burst[0].Fail("expected a time within the cycle");
        effect.bursts.push_back({time, burst[1].As<int>()});
    }
}

void ReadMotion(const Json& json, ParticleEffect& effect)
{
    effect.life = ReadSpread(json["life"], effect.life);
    // Checking the smaller number is enough, since `ReadSpread` has made sure that the other is no
    // less.
    if (effect.life.min <= 0)
        json["life"].Fail("expected a time above 0");
    effect.speed = ReadSpread(json["speed"], effect.speed);
    effect.rotation = ReadSpread(json["rotation"], effect.rotation);
    effect.spin = ReadSpread(json["spin"], effect.spin);
    effect.gravity = json["gravity"].Or(effect.gravity);
    effect.drag = json["drag"].Or(effect.drag);
}

void ReadLook(const Json& json, ParticleEffect& effect)
{
    effect.size = ReadSpread(json["size"], effect.size);
    if (json["sizeOverLife"]) {
        // The curve is needed only while the table is filled, so it can go at the end of this
        // block.
        const Curve curve = Curve::FromJson(json["sizeOverLife"]);
        effect.sizeOverLife = OverLife<float>::From([&](float share) { return curve.Evaluate(share); });
    }
    // Clearing first makes the given colours replace the defaults instead of joining them.
    if (json["colors"].size() > 0)
        effect.colors.clear();
    for (const Json& color : json["colors"].Items())
        effect.colors.push_back(Palette::Read(color));
    // Set even when the field is absent, in which case it is white throughout.
    effect.colorOverLife = ReadGradient(json["colorOverLife"]);
    effect.sheet = ReadSheet(json);
    effect.additive = json["additive"].Or(effect.additive);
    effect.stretch = json["stretch"].Or(effect.stretch);
    effect.flutter = json["flutter"].Or(effect.flutter);
    effect.nearer = json["nearer"].Or(effect.nearer);
}

}

float Spread::Draw(RandomGenerator& random) const
{
    // A constant takes nothing from `random`, so the draws after it come out as if it had not been
    // there.
    return min == max ? min : random.Range(min, max);
}

Rect SpriteSheet::UvOf(int tile) const
{
    const Vec2 tileSize = 1.0f / Vec2(tiles);
    // Tiles run along a row, then on to the next. On a sheet of 4 by 4, tile 6 is column 2 of row
    // 1, with its corner at (0.5, 0.25). Past the last tile it starts over: 17 shows the same as
    // 1.
    return Rect::FromSize(Vec2(tile % tiles.x, tile / tiles.x % tiles.y) * tileSize, tileSize);
}

std::shared_ptr<ParticleEffect> ParticleEffect::Load(const AssetFile& file)
{
    return FromJson(file.ReadJson());
}

std::shared_ptr<ParticleEffect> ParticleEffect::FromJson(const Json& json)
{
    // A `note` is let through but has no effect.
    json.AllowOnly({"note",       "seconds",      "loop",     "playOnActivation",
                    "localSpace", "maxParticles", "rate",     "shape",
                    "burst",      "bursts",       "life",     "speed",
                    "rotation",   "spin",         "gravity",  "drag",
                    "size",       "sizeOverLife", "colors",   "colorOverLife",
                    "sheet",      "sprites",      "additive", "stretch",
                    "flutter",    "nearer",       "children"});
    auto effect = std::make_shared<ParticleEffect>();
    ReadEmission(json, *effect);
    ReadMotion(json, *effect);
    ReadLook(json, *effect);
    // A child starts from the defaults, not from its parent's values, and may have children in
    // turn.
    for (const Json& child : json["children"].Items())
        effect->children.push_back(FromJson(child));
    return effect;
}

}
