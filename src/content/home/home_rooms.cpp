/*
 * Builds the rooms of the home under one root, lists them in a BonkoRoomManager and switches to
 * the first. AddRoom gives a room what it has in common with the others: its stat id, its scenery,
 * a hidden devil twin of that scenery and a plane for shadows. ControlsOf then gives it a canvas
 * of its own, and the room's builder fills that with buttons or things to drag and stores them in
 * the room's fields. Two things are shared: the foam, between soap and shower, and the daylight,
 * which the bedroom gets from outside.
 */
#include "content/home/home_rooms.h"

#include "content/character/home_character.h"
#include "content/home/home_widgets.h"
#include "data/records/bonko_di.h"
#include "engine/animation/animator.h"
#include "engine/core/palette.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "game/home/bathroom/bonko_bath_room.h"
#include "game/home/bathroom/shower.h"
#include "game/home/bathroom/soap.h"
#include "game/home/draggable_ui.h"
#include "game/home/kitchen/bonko_food_selector.h"
#include "game/home/kitchen/bonko_kitchen_room.h"
#include "game/home/rooms/bonko_bed_room.h"
#include "game/home/rooms/bonko_play_room.h"
#include "game/home/rooms/bonko_room_manager.h"

namespace bonko {

namespace {

/// A part of a room's model that is named so gives off the effect of the rest of its name.
constexpr std::string_view kEffectPrefix = "fx_";
constexpr Color kNightShade{0.36f, 0.37f, 0.66f};
/// The water runs this far in front of him, so that it is never hidden.
constexpr float kShowerDistance = 0.7f;
// The sensors are balls of this radius, strung in a line so that each just touches the next.
constexpr float kSensorRadius = 0.2f;
constexpr int kSensorCount = 7;

// The model and its animations go by the same name. A part called "fx_steam" would get
// "effects/home/steam". Such parts are gathered first and given their effects afterwards, so that
// the tree does not grow while it is being walked.
Object& PlaceScenery(Object& room, std::string name, const std::string& model)
{
    Object& scenery = PlaceModel(room, "models/home/" + model, {.name = std::move(name)});
    scenery.Add<Animator>("animations/home/" + model);
    std::vector<Object*> emitters;
    scenery.ForEachInTree([&](Object& part) {
        if (part.name.starts_with(kEffectPrefix))
            emitters.push_back(&part);
    });
    for (Object* emitter : emitters)
        AttachEffect(*emitter, "effects/home/" + emitter->name.substr(kEffectPrefix.size()));
    return scenery;
}

// The name serves twice, for the room's object and for its files: "kitchen" loads the model
// "kitchen" and its twin "kitchen_devil". Both models stand in the same place, so the twin is
// switched off at once.
template <class Room>
Room& AddRoom(Object& parent, const std::string& name, const char* statId)
{
    Object& root = parent.AddChild(name);
    auto& room = root.Add<Room>();
    room.statId = statId;
    room.room_Model = PlaceScenery(root, "room_Model", name);
    room.room_Devil_Model = PlaceScenery(root, "room_Devil_Model", name + "_devil");
    room.room_Devil_Model->SetActive(false);
    room.planeReceiveShadow = PlaceModel(root, "models/home/floor_shade", {.name = "planeReceiveShadow"});
    return room;
}

/// Drawn over the home's own controls, so that nothing covers what is being dragged.
kit::View<> ControlsOf(BonkoRoom& room)
{
    Object& ui = room.object().AddChild("UI");
    const auto hud = kit::Hud(ui);
    // Added to the order that the HUD came with, so the room stays one step ahead even if that
    // base order changes.
    ui.Require<Canvas>().sortingOrder += 1;
    return ActionStrip(hud);
}

BonkoRoom& BuildPlayRoom(Object& parent)
{
    auto& room = AddRoom<BonkoPlayRoom>(parent, "play_room", BonkoStatIdDefine::happy);
    const auto play = kit::Button(ControlsOf(room), "buttonPlay", "Play", kit::Tone::Mint, "gamepad").Size(460, 164);
    kit::Animate(play, {.pulse = 0.025f, .seconds = 1.4f});
    room.buttonPlay = play;
    return room;
}

BonkoFoodSelector& BuildFoodSelector(Object& parent)
{
    const auto root = kit::Box(parent, "bonkoFoodSelector").Size(560, 200);
    auto& selector = root.object().Add<BonkoFoodSelector>();
    selector.buttonPrevFood = kit::RoundButton(root, "buttonPrevFood", "arrow_left").Size(112).At(kit::Left, {0, -14});
    selector.buttonNextFood =
        kit::RoundButton(root, "buttonNextFood", "arrow_right").Size(112).At(kit::Right, {0, -14});
    kit::Picture(root, "plate", "ui/home/plate").At(kit::Center, {0, -32});
    // The name, the icon and the amount are placeholders here; the selector holds references to
    // them so that it can fill them in.
    selector.textFoodName = kit::Title(root, "textFoodName", "", 44).Size(330, 56).At(kit::Center, {0, -88});

    const auto food = DraggableIcon(root, "draggableFoodIcon", {}, {0, 34});
    selector.draggableFoodIcon = food;
    selector.imageFoodIcon = food.icon();
    const auto amount = kit::Badge(root, "amount", "0").At(kit::Center, {104, 62});
    selector.textFoodAmount = amount.label();
    // The count belongs to the plate, which is empty while the food is held.
    const Ref<Object> badge = amount.object();
    // The badge is not a child of the food icon, so it would stay on the plate by itself during a
    // drag; these two handlers hide it and bring it back.
    food->OnStartDrag.Add(badge, [badge] { badge->SetActive(false); });
    food->OnEndDrag.Add(badge, [badge] { badge->SetActive(true); });
    return selector;
}

BonkoRoom& BuildKitchen(Object& parent)
{
    auto& room = AddRoom<BonkoKitchenRoom>(parent, "kitchen", BonkoStatIdDefine::eat);
    const auto controls = ControlsOf(room);
    // ControlsOf returns the strip inside the canvas, while this field wants the whole canvas, so
    // it is looked up by the name that ControlsOf gave it.
    room.ui = room.object().FindChild("UI");
    room.buttonFoodShop = CaptionedButton(controls, "buttonFoodShop", "shop", "Shop", kit::Tone::Sun, kit::Left);
    room.buttonFoodShopMid = kit::Button(controls, "buttonFoodShopMid", "Buy food", kit::Tone::Mint, "food_1");
    room.bonkoFoodSelector = BuildFoodSelector(controls);
    return room;
}

/// Something to drag, lying on a dish.
kit::View<DraggableUI> BuildBathTool(Object& controls, std::string name, std::string_view icon,
                                     std::string_view caption, float x)
{
    // Dish and icon are siblings, so the dish with its label stays put while the icon is dragged
    // off. Both take the same x: with -150 and 150, dishes 250 wide span -275 to -25 and 25 to
    // 275, which leaves 50 between them.
    const auto dish = kit::Picture(controls, "dish", "ui/home/plate").Size(250, 92).At(kit::Center, {x, -32});
    kit::Title(dish, "label", caption, 44).At(kit::Center, {0, -56});
    return DraggableIcon(controls, std::move(name), icon, {x, 34});
}

Soap& BuildSoap(Object& room, Object& controls)
{
    auto& soap = room.AddChild("soap").Add<Soap>();
    soap.draggableSoapIcon = BuildBathTool(controls, "draggableSoapIcon", "soap", "Soap", -150);
    // The shower is given this same effect, so the soap has to be built before it.
    soap.foamVfx = PlaceEffect(soap.object(), "foamVfx", "effects/home/foam");
    soap.foamAreaMask = MaskOf(kCharacterLayer);
    soap.rubbingSfx = LoadSound("sounds/home/rubbing");
    return soap;
}

void BuildShower(Object& room, Object& controls, Ref<ParticleSystem> foam)
{
    Object& head = room.AddChild("shower", {0, 2, -kShowerDistance});
    auto& shower = head.Add<Shower>();
    shower.draggableIcon = BuildBathTool(controls, "draggableShowerIcon", "shower", "Shower", 150);
    shower.foamVfx = foam;
    shower.waterVfx = PlaceEffect(head, "waterVfx", "effects/home/water", {0, -0.14f, 0});
    shower.waterSfx = LoadSound("sounds/home/water");
    shower.bodyToShowerMask = MaskOf(kCharacterLayer);
    for (int i = 0; i < kSensorCount; ++i) {
        // Centres lie at 1, 3, 5 and so on times the radius below the head: 0.2, 0.6, up to 2.6
        // for the last, so the line reaches 2.8 down. The head stands kShowerDistance in front of
        // him, and the same distance is added back here, which puts the sensors through his body
        // and not in the water before him.
        const Vec3 below{0, -kSensorRadius * float(1 + 2 * i), kShowerDistance};
        auto& sensor = head.AddChild("sensor", below).Add<SphereCollider>(kSensorRadius);
        sensor.isTrigger = true;
        shower.listSphereColliderSensor.push_back(sensor);
    }
}

BonkoRoom& BuildBathroom(Object& parent)
{
    auto& room = AddRoom<BonkoBathRoom>(parent, "bathroom", BonkoStatIdDefine::clean);
    const auto controls = ControlsOf(room);
    room.soap = BuildSoap(room.object(), controls);
    BuildShower(room.object(), controls, room.soap->foamVfx);
    return room;
}

/// While it is shown, its own atmosphere holds in place of the day's, and the moon shines on him.
Object& BuildNight(Object& room)
{
    Object& night = PlaceScenery(room, "room_LightOff_Model", "bedroom_dark");
    night.Add<Environment>().shade = kNightShade;
    // A child of the night scenery, so that switching the night on or off takes the moon with it.
    // It hangs about 5 units from the point it looks at, well within its range of 14.
    Object& moon = night.AddChild("moonlight", {1.2f, 5, -2.2f});
    moon.LookAt({0, 0.6f, 0});
    auto& light = moon.Add<Light>();
    light.kind = Light::Kind::Spot;
    light.color = Palette::Get("#D8E0FF");
    light.intensity = 0.3f;
    light.spotAngle = 28;
    light.range = 14;
    night.SetActive(false);
    return night;
}

BonkoRoom& BuildBedroom(Object& parent, Light& daylight)
{
    auto& room = AddRoom<BonkoBedRoom>(parent, "bedroom", BonkoStatIdDefine::sleep);
    const auto controls = ControlsOf(room);
    // The same light that shines in the other rooms, not a copy: whatever the bedroom does to it
    // has to be undone before another room is shown.
    room.light = daylight;
    room.room_LightOff_Model = BuildNight(room.object());
    room.buttonSleep = kit::Button(controls, "buttonSleep", "Sleep", kit::Tone::Grape, "stat_sleep").Size(460, 164);
    // Same size and place as the sleep button, so just one of the two should be visible at a time;
    // the room starts with him awake.
    room.buttonWakeUp = kit::Button(controls, "buttonWakeUp", "Wake up", kit::Tone::Sky, "sun").Size(460, 164).Hidden();
    SoundOn(room.buttonSleep->onClick, "sounds/home/lights_off");
    SoundOn(room.buttonWakeUp->onClick, "sounds/home/lights_on");
    return room;
}

}

BonkoRoomManager& BuildHomeRooms(Object& root, Light& daylight)
{
    auto& rooms = root.Add<BonkoRoomManager>();
    // A braced list is evaluated from left to right, so the rooms are created in this order. The
    // list must be filled before SwitchRoom, which asks for a room by its stat id.
    rooms.listRoom = {BuildPlayRoom(root), BuildKitchen(root), BuildBathroom(root), BuildBedroom(root, daylight)};
    rooms.SwitchRoom(BonkoStatIdDefine::happy);
    return rooms;
}

}
