/*
 * Runs the emission cycle of an effect and keeps its living particles in one array, oldest first,
 * for the renderer to read. A step ages, moves and removes the living before it gives birth to new
 * ones, so newborns miss that move and `RunCycle` spreads them over the step instead. `cycling`
 * says that the emission clock runs, while `playing` outlasts it until the last particle is gone.
 * Requests with a `Reach` pass through `ForReach`; stepping concerns one system alone.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/object.h"
#include "engine/core/phase_roster.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/particles/particle_renderer.h"

namespace bonko {
namespace {

/// Seeds every system, apart from the game's own draws.
struct Seeds {
    RandomGenerator random;
};

// Works from its own copy of the effect. One flag rules the whole tree, whatever the children's
// effects say.
ParticleSystem& Attach(Object& root, ParticleEffect effect, bool playOnActivation)
{
    effect.playOnActivation = playOnActivation;
    // Taking the children out leaves the system's copy without them, as they become objects of
    // their own, named "puff_0", "puff_1" and so on under a "puff".
    for (const auto& child : std::exchange(effect.children, {}))
        Attach(root.AddChild(fmt::format("{}_{}", root.name, root.childCount())), *child, playOnActivation);
    auto& system = root.Add<ParticleSystem>(std::move(effect));
    // Comes after the system, which the renderer requires in its `OnCreate`.
    root.Add<ParticleRenderer>();
    return system;
}

}

struct ParticleSystem::System : PhaseRoster<ParticleSystem, Phase::Effects, &ParticleSystem::Step> {};

void ParticleSystem::OnCreate()
{
    // Each system draws from a generator of its own, so one that spawns more does not change the
    // draws of another.
    random = RandomGenerator(Global<Seeds>().random.NextBits());
}

void ParticleSystem::OnEnable()
{
    System::Join(*this);
    // Alone, because each system below has its own `OnEnable` and its own flag.
    if (effect.playOnActivation)
        Play(Reach::Alone);
}

void ParticleSystem::OnDisable()
{
    System::Leave(*this);
    StopAndClear(Reach::Alone);
}

void ParticleSystem::ForReach(Reach reach, const std::function<void(ParticleSystem&)>& act)
{
    if (reach == Reach::Alone || object().childCount() == 0)
        return act(*this);
    for (const Ref<ParticleSystem>& system : object().GetAllInChildren<ParticleSystem>())
        act(*system);
}

void ParticleSystem::Play(Reach reach)
{
    ForReach(reach, [](ParticleSystem& system) {
        if (system.cycling || !system.object().activeInHierarchy())
            return;
        system.playing = system.cycling = true;
        // Particles left from an earlier cycle live on. Forgetting the last position keeps the
        // first step from strewing particles along the way that the object went between cycles.
        system.cycleTime = system.owed = 0;
        system.lastPosition.reset();
    });
}

void ParticleSystem::Stop(Reach reach)
{
    ForReach(reach, [](ParticleSystem& system) {
        system.cycling = false;
        // With nothing alive it ends here; otherwise `Simulate` ends it once the last particle has
        // died.
        system.playing &= !system.living.empty();
    });
}

void ParticleSystem::StopAndClear(Reach reach)
{
    ForReach(reach, [](ParticleSystem& system) {
        system.playing = system.cycling = false;
        system.living.clear();
    });
}

bool ParticleSystem::IsAlive(Reach reach)
{
    bool alive = false;
    ForReach(reach, [&](ParticleSystem& system) { alive |= system.cycling || !system.living.empty(); });
    return alive;
}

void ParticleSystem::Emit(int count)
{
    // Whatever exceeds `maxParticles` is dropped, not kept for later.
    for (int born = 0; born < count && object().activeInHierarchy(); ++born)
        Spawn();
}

void ParticleSystem::Step()
{
    if (!steppedByHand)
        Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds)
{
    seconds *= simulationSpeed;
    // A speed of 0 freezes particles and cycle alike, and time does not run backwards.
    if (seconds <= 0)
        return;
    if (!living.empty())
        Move(seconds);
    if (cycling)
        RunCycle(seconds);
    // This can only clear the flag, so particles from `Emit` outside a cycle do not make the
    // system count as playing.
    playing &= cycling || !living.empty();
}

void ParticleSystem::Move(float seconds)
{
    // In the world, gravity scales with the object as speeds and sizes do, so a bigger effect keeps its shape.
    const Vec3 down =
        effect.localSpace ? object().InverseTransformDirection(-kUp) : -kUp * std::abs(object().worldScale().y);
    const Vec3 gained = down * (effect.gravity * seconds);
    // An exponential makes drag alone slow a particle equally over one long step or several short
    // ones.
    const float kept = std::exp(-effect.drag * seconds);
    // One pass that closes up over the dead as it goes: each particle is copied down to the first free place, then
    // moved there, and the place is kept only if it still lives. Copying before moving keeps the copy's reads clear
    // of the writes just made.
    size_t alive = 0;
    for (const Particle& particle : living) {
        Particle& moved = living[alive] = particle;
        moved.age += seconds;
        moved.velocity = moved.velocity * kept + gained;
        moved.position += moved.velocity * seconds;
        moved.rotation += moved.spin * seconds;
        alive += size_t(!(moved.age >= moved.lifetime));
    }
    living.resize(alive);
}

void ParticleSystem::RunCycle(float seconds)
{
    const Vec3 position = object().position();
    const Vec3 moved = effect.localSpace ? Vec3(0) : position - lastPosition.value_or(position);
    lastPosition = position;

    const float from = cycleTime;
    // A looping step may run past the end: in a cycle of 1 s, a step of 0.2 from 0.9 reaches 1.1,
    // and the clock goes on from 0.1. Without a loop it halts at the end.
    const float until = effect.loop ? from + seconds : std::min(from + seconds, effect.seconds);
    cycleTime = effect.loop ? Repeat(until, effect.seconds) : until;
    cycling = effect.loop || until < effect.seconds;
    // Comes after the clock and position are updated, so enabling emission later brings no backlog
    // and no jump.
    if (!emissionEnabled)
        return;

    for (const auto& [time, count] : effect.bursts) {
        // A burst behind the clock is due in the next cycle. In the step from 0.9 to 1.1, one at
        // 0.05 counts as 1.05 and fires; in the step from 0.1 it counts as 1.05 again and waits.
        const float next = time >= from ? time : time + effect.seconds;
        if (next < until)
            Emit(count);
    }

    // Spread over the step and along the object's way, so that a fast stream or emitter leaves no clumps.
    owed += effect.rate * (until - from);
    // At 100 a second, a step of 0.016 earns 1.6: one is born and 0.6 is carried over, so the next
    // step reaches 2.2 and gives two.
    const int count = int(owed);
    owed -= float(count);
    for (int born = 0; born < count; ++born) {
        // Of four, the first gets 0.75 and the last 0: the first is set back by three quarters of
        // the object's move and forward by as much of its own flight.
        const float early = 1 - float(born + 1) / float(count);
        if (Particle* particle = Spawn())
            particle->position += (particle->velocity * seconds - moved) * early;
    }
}

// The pointer holds only until `living` next changes, since growing may move the array.
Particle* ParticleSystem::Spawn()
{
    if (int(living.size()) >= effect.maxParticles)
        return nullptr;
    const Ray start = effect.shape.Draw(random);
    // The fields are drawn in the order written, so reordering them changes what a given seed
    // produces.
    Particle& particle = living.emplace_back(Particle{.position = start.origin,
                                                      .velocity = start.direction * effect.speed.Draw(random),
                                                      .lifetime = effect.life.Draw(random),
                                                      .startSize = effect.size.Draw(random),
                                                      .startColor = random.Pick(effect.colors),
                                                      .rotation = effect.rotation.Draw(random),
                                                      .spin = effect.spin.Draw(random),
                                                      .firstTile = random.Pick(effect.sheet.firstTiles)});
    // In local space these stay as drawn, and the renderer applies the object's matrix and scale
    // each frame. The 0 below keeps the object's position out of the velocity.
    if (!effect.localSpace) {
        particle.position = object().TransformPoint(particle.position);
        particle.velocity = Vec3(object().worldMatrix() * Vec4(particle.velocity, 0));
        particle.startSize *= std::abs(object().worldScale().y);
    }
    return &particle;
}

ParticleSystem& AttachEffect(Object& root, std::string_view path, std::optional<bool> playOnActivation)
{
    const auto effect = Resources::Require<ParticleEffect>(path);
    return Attach(root, *effect, playOnActivation.value_or(effect->playOnActivation));
}

ParticleSystem& PlaceEffect(Object& parent, std::string name, std::string_view path, Vec3 localPosition)
{
    return AttachEffect(parent.AddChild(std::move(name), localPosition), path, false);
}

}
