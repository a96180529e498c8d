#pragma once

#include <span>
#include <vector>

#include "base/random.h"
#include "engine/core/component.h"
#include "engine/particles/particle_effect.h"

namespace bonko {

/// One living particle, in the world or, for an effect in local space, in its object's space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    /// In seconds.
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor;
    /// Degrees clockwise, and degrees a second.
    float rotation = 0;
    float spin = 0;
    int firstTile = 0;

    /// From 0 at its birth to 1 at its death.
    float lifeShare() const { return age / lifetime; }
};

/// Whether a request also goes to the particle systems below the object.
enum class Reach { WithChildren, Alone };

/// Emits and moves particles; a `ParticleRenderer` on the same object draws them. Disabling it clears it.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleEffect effect) : effect(std::move(effect)) {}

    /// Its own copy, to be changed at any time.
    ParticleEffect effect;
    /// While false, the rate and the bursts give nothing; `Emit` still does.
    bool emissionEnabled = true;
    float simulationSpeed = 1;
    /// Leaves all stepping to calls of `Simulate`.
    bool steppedByHand = false;

    /// Starts a cycle of emission, unless one is running. Ignored on an inactive object.
    void Play(Reach reach = Reach::WithChildren);
    /// Stops emitting; the living particles run out.
    void Stop(Reach reach = Reach::WithChildren);
    void StopAndClear(Reach reach = Reach::WithChildren);
    /// Gives birth to that many now, playing or not.
    void Emit(int count);
    /// Moves this system alone on by `seconds` times `simulationSpeed`.
    void Simulate(float seconds);

    /// In a cycle, with emission enabled.
    bool isEmitting() const { return cycling && emissionEnabled; }
    /// From `Play` until it is stopped and cleared, or its cycle is over and its particles have run out.
    bool isPlaying() const { return playing; }
    /// Has particles, or may yet emit some.
    bool IsAlive(Reach reach = Reach::WithChildren);

    /// Oldest first.
    std::span<const Particle> particles() const { return living; }
    float SizeOf(const Particle& particle) const
    {
        return particle.startSize * effect.sizeOverLife.At(particle.lifeShare());
    }
    Color ColorOf(const Particle& particle) const
    {
        return particle.startColor * effect.colorOverLife.At(particle.lifeShare());
    }
    /// For `SpriteSheet::UvOf`.
    int TileOf(const Particle& particle) const
    {
        return particle.firstTile + int(particle.lifeShare() * effect.sheet.tilesPerLife);
    }

private:
    struct System;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void ForReach(Reach reach, const std::function<void(ParticleSystem&)>& act);
    void Move(float seconds);
    void RunCycle(float seconds);
    /// Null when the system is full.
    Particle* Spawn();

    std::vector<Particle> living;
    RandomGenerator random;
    bool playing = false;
    bool cycling = false;
    float cycleTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
    /// Where the object stood at the last step of this cycle.
    std::optional<Vec3> lastPosition;
};

/// Makes `root` the effect at a resource path such as "effects/puff": it gains a system and a renderer, and a child
/// for each of the effect's own. Throws when the file is missing or broken.
ParticleSystem& AttachEffect(Object& root, std::string_view path, std::optional<bool> playOnActivation = std::nullopt);

/// As `AttachEffect`, on a new child of `parent` that waits for `Play`.
ParticleSystem& PlaceEffect(Object& parent, std::string name, std::string_view path, Vec3 localPosition = Vec3(0));

}
