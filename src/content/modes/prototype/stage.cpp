/*
 * Builds the camera, the sky and the three maps, and hangs the wearable pieces on Bonko's bones.
 * Tables at the top say what goes where, and the helpers turn each row into objects. BuildStage
 * and Dress return references in a fixed order, and callers reach the maps and pieces through
 * these to switch them on and off.
 */
#include "content/modes/prototype/stage.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/model.h"
#include "modes/prototype/effect_chain.h"
#include "modes/prototype/effects.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {
namespace {

constexpr float kFieldOfView = 55;

struct Worn {
    std::string_view bone;
    std::string_view model;
    Vec3 position;
    float scale = 1;
};

// Offsets from the bones of the doll's model.
constexpr std::array<Worn, kPartCount> kParts{{{"head", "crown", {0, 0.8f, 0.02f}},
                                               {"body", "bow_tie", {0, 0.5f, 0.26f}},
                                               {"body", "star", {0.16f, 0.3f, 0.3f}, 0.09f}}};
constexpr std::array<Worn, 3> kAccessories{{{"head", "sunglasses", {0, 0.4f, 0.44f}},
                                            {"head", "headset", {0, 0.38f, 0}},
                                            {"hips", "belt", {0, -0.03f, 0.02f}}}};

/// Now and then, something glints or floats up somewhere on the map.
struct Glint {
    std::string_view effect;
    std::array<Vec3, 3> places;
};

constexpr Glint kBeachGlints{"effects/sparkle", {{{-3, 0.3f, 14}, {4, 0.3f, 18}, {0.5f, 0.3f, 12}}}};
constexpr Glint kAsiaGlints{"effects/sparkle", {{{-4.5f, 2.5f, 6}, {4.8f, 4.5f, 9.5f}, {-1.8f, 1.3f, 3.4f}}}};
constexpr Glint kFarmGlints{"effects/home/fireflies", {{{-3, 1, 7}, {4, 1.5f, 8}, {-6, 1, 10}}}};
constexpr float kGlintSeconds = 3;
constexpr float kChainSeconds = 4.5f;

// The chain sits on the map and its locators are the map's children, so both belong to that map
// alone.
void AddGlints(Object& map, const Glint& glint)
{
    auto& chain = map.Add<instantiateEffectCaller>();
    chain.timeLimit = kChainSeconds;
    // The prefab keeps its own copy of the path, because its builder runs later, each time a glint
    // appears. One prefab serves all three places; only the locator and the start time differ.
    const Prefab<> effect{std::string(glint.effect), [path = std::string(glint.effect)](Object& root) {
                              AttachEffect(root, path, true);
                              root.Add<destroyMe>().deathtimer = kGlintSeconds;
                          }};
    // The starts are 0, 1.5 and 3 seconds. Each glint lives for 3, so the first goes as the third
    // comes and about two show at a time.
    for (size_t place = 0; place < glint.places.size(); ++place)
        chain.chainEffectList.push_back({.activateTimer = static_cast<float>(place) * kChainSeconds / 3,
                                         .Effect = effect,
                                         .effectLocator = map.AddChild("glint", glint.places[place])});
}

void BuildAir(Object& root)
{
    auto& air = root.Add<Environment>();
    air.sky.top = Color::Hex(0x4DB8FF);
    air.sky.horizon = Color::Hex(0xCFEFFF);
    air.sky.bottom = Color::Hex(0xFFF6E3);
    air.fog = true;
    // In the game scene he stands some 6 units from the camera, so the fog leaves him clear and
    // fades just the far parts of a map.
    air.fogStart = 18;
    air.fogEnd = 45;
}

Ref<Object> Wear(Object& root, const Worn& worn)
{
    // The star is shared with the torture models; the other pieces have their models in the
    // prototype's folder.
    const std::string_view folder = worn.model == "star" ? "torture" : "prototype";
    Object& piece = PlaceModel(root.Descendant(worn.bone), fmt::format("models/{}/{}", folder, worn.model),
                               {.position = worn.position, .scale = Vec3(worn.scale), .name = std::string(worn.model)});
    piece.SetActive(false);
    return piece;
}

}

Maps BuildStage(Scene& scene, const Shot& shot)
{
    Object& eye = scene.Create("camera");
    eye.tag = std::string(kMainCameraTag);
    // The camera stands back along negative z and a positive pitch tilts it down. With 6.2, 2.4
    // and 18 degrees, its centre line drops about 2 on the way to him and passes at a height of
    // about 0.4, which puts most of him in the upper half.
    eye.SetPose({{0, shot.height, -shot.distance}, Euler(shot.pitch, 0, 0)});
    eye.Add<Camera>().fieldOfView = kFieldOfView;
    eye.Add<cameraJump>();
    BuildAir(scene.Create("air"));

    Object& maps = scene.Create("maps");
    Maps shown{eye, PlaceModel(maps, "models/prototype/beach", {.name = "Beach"}),
               PlaceModel(maps, "models/prototype/asia", {.name = "Asia"}),
               PlaceModel(maps, "models/prototype/farm", {.name = "Farm"})};
    AddGlints(*shown.beach, kBeachGlints);
    AddGlints(*shown.asia, kAsiaGlints);
    AddGlints(*shown.farm, kFarmGlints);
    shown.asia->SetActive(false);
    shown.farm->SetActive(false);
    return shown;
}

Dressed Dress(Object& root)
{
    Dressed dressed{.character = root};
    for (const Worn& part : kParts)
        dressed.parts.push_back(Wear(root, part));
    // The nightcap comes with the doll, so it is looked up and not placed. It takes slot 0 and
    // shifts the table by one: sunglasses 1, headset 2, belt 3.
    dressed.accessories[0] = root.Descendant("nightcap");
    for (size_t accessory = 0; accessory < kAccessories.size(); ++accessory)
        dressed.accessories[accessory + 1] = Wear(root, kAccessories[accessory]);
    return dressed;
}

// Must keep the order of kParts, since a part number indexes both this and Dressed::parts.
std::array<std::string_view, kPartCount> PartIcons()
{
    return {"crown", "bow_tie", "star"};
}

}
