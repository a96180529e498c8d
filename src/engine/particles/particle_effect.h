#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/particles/emitter_shape.h"
#include "engine/particles/over_life.h"

namespace bonko {

struct AssetFile;
class Json;
class RandomGenerator;

/// A number that is drawn anew for each particle.
struct Spread {
    float min = 0;
    float max = 0;

    float Draw(RandomGenerator& random) const;
};

/// A texture cut into equal tiles, numbered in rows from the top left.
struct SpriteSheet {
    std::string texture = "effects/sprites";
    IVec2 tiles{4, 4};
    /// Each particle starts on one of these.
    std::vector<int> firstTiles{0};
    /// How many tiles it runs through in its life, wrapping round the sheet; 0 keeps it on the first.
    float tilesPerLife = 0;

    /// `min` is the tile's top left corner in the texture.
    Rect UvOf(int tile) const;
};

/// What a `ParticleSystem` emits and how that behaves. See docs/animation.md.
struct ParticleEffect {
    struct Burst {
        /// Seconds into each cycle.
        float time = 0;
        int count = 0;
    };

    /// Of one cycle of emission.
    float seconds = 1;
    bool loop = false;
    bool playOnActivation = true;
    /// Particles move with their object after their birth, instead of staying in the world.
    bool localSpace = false;
    int maxParticles = 1000;

    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    EmitterShape shape;

    /// In seconds, units a second, units across, degrees and degrees a second.
    Spread life{1, 1};
    Spread speed;
    Spread size{0.2f, 0.2f};
    Spread rotation;
    Spread spin;
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};

    /// Downward acceleration in the world; below 0 they rise.
    float gravity = 0;
    /// The rate at which they lose speed, per second.
    float drag = 0;
    /// These multiply each particle's own.
    OverLife<float> sizeOverLife{1};
    OverLife<Color> colorOverLife{kWhite};

    SpriteSheet sheet;
    bool additive = false;
    /// Above 0 a sprite points its top along its way, and is longer by this many seconds of travel.
    float stretch = 0;
    /// Turns a second about a sprite's own upright, as paper tumbles.
    float flutter = 0;
    /// Draws it this much nearer to the camera, clear of the surface that it comes from.
    float nearer = 0;

    /// Further effects that play with it.
    std::vector<std::shared_ptr<const ParticleEffect>> children;

    static constexpr std::string_view kExtension = ".effect.json";
    static std::shared_ptr<ParticleEffect> Load(const AssetFile& file);
    static std::shared_ptr<ParticleEffect> FromJson(const Json& json);
};

}
