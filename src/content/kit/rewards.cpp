/*
 * Builds the bursts of flying coins, gems and items, and the wallet counters for money. A burst is
 * a full-screen container with an effect and a template for its cells. A counter gets a displayer
 * that ties together its label, its icon as the point to fly to, and a burst of its own.
 * Separately, a watcher on the label's text bumps the icon, whoever changes the number.
 */
#include "content/kit/rewards.h"

#include "content/kit/meters.h"
#include "content/kit/screens.h"
#include "engine/core/time.h"
#include "engine/gui/canvas.h"
#include "ui/audio/audio_asset.h"

namespace bonko::kit {

namespace {

constexpr float kMoneyCellSize = 88;
constexpr float kItemCellSize = 170;
constexpr float kBumpScale = 0.22f;
constexpr float kBumpSeconds = 0.2f;

/// Pops a cell out of nothing and lets it tumble, each in its own way.
class Tumble : public Component {
public:
    /// Degrees a second.
    float fastestSpin = 0;

private:
    // For example, id 3 gives 111 % 101 = 10 and a factor of 10 / 50 - 1 = -0.8, so a
    // `fastestSpin` of 240 becomes -192 degrees a second.
    void OnEnable() override
    {
        // Spreads the cells over -1..1 without drawing from the game's generator.
        spin = fastestSpin * (float(life().id() * 37 % 101) / 50 - 1);
    }

    void OnLateUpdate() override
    {
        static const Curve kPop = Curve::Smooth({{0, 0.3f}, {0.16f, 1.25f}, {0.36f, 1}});
        age += Time::deltaTime();
        object().SetLocalScale(kPop.Evaluate(age));
        object().SetLocalEulerAngles({0, 0, spin * age});
    }

    float spin = 0;
    float age = 0;
};

class Bump : public Component {
public:
    Ref<Label> label;

private:
    // With nothing remembered, the first look after each showing only records the text, so a
    // number that changed while hidden does not bump.
    void OnEnable() override { seen.reset(); }

    void OnLateUpdate() override
    {
        if (seen != label->text()) {
            if (seen)
                strength = 1;
            seen = label->text();
        }
        // A bump starts from 1.22 times the size and fades evenly over 0.2 seconds; a change on
        // the way starts it over. The last step writes exactly 1, and after that the scale is left
        // alone.
        if (strength > 0) {
            strength = MoveTowards(strength, 0, Time::unscaledDeltaTime() / kBumpSeconds);
            object().SetLocalScale(1 + kBumpScale * strength);
        }
    }

    std::optional<std::string> seen;
    float strength = 0;
};

Prefab<> Cell(std::string_view icon, float size, float fastestSpin)
{
    // The sprite is loaded once, here, and captured, so building a cell does not load it again.
    const auto build = [sprite = LoadSprite(icon), size, fastestSpin](Object& cell) {
        auto& image = cell.Add<Image>();
        image.sprite = sprite;
        image.preserveAspect = true;
        image.raycastTarget = false;
        RectOf(cell).SetSize(Vec2(size));
        cell.Add<Tumble>().fastestSpin = fastestSpin;
    };
    return {"cell", build};
}

template <class Effect>
Effect& Burst(Object& parent, std::string name, std::string_view landingSound)
{
    Object& container = FullScreen(Box(parent, std::move(name)).Floating(), Layer::InputBlocker);
    // The container covers the whole screen, so it must let through the taps meant for what is
    // below.
    container.Require<Canvas>().receivesTaps = false;

    auto& effect = container.Add<Effect>();
    effect.emissionEase = Curve{{0, 0, 3, 3}, {1, 1, 0, 0}};
    // The slope of -0.35 at the start makes the cells back off a little before they speed up into
    // the target.
    effect.flyEase = Curve{{0, 0, -0.35f, -0.35f}, {1, 1, 2.4f, 2.4f}};
    effect.emissionSfx = LoadSound("sounds/ui/pop");
    effect.cellFlyFinishedSfx = LoadSound(landingSound);
    return effect;
}

View<EmissionAndFlyEffectUI> MoneyBurst(Object& parent, std::string name, std::string_view currency, float spin)
{
    // The currency names both the sprite and the landing sound, so a new one needs both under the
    // same name.
    auto& effect = Burst<EmissionAndFlyEffectUI>(parent, std::move(name), fmt::format("sounds/ui/{}", currency));
    effect.cellTemplate = Cell(currency, kMoneyCellSize, spin);
    effect.minEmissionRadius = 70;
    effect.maxEmissionRadius = 240;
    effect.emissionDuration = effect.flyDuration = 0.4f;
    effect.totalDelayFlyBetweenCell = 0.4f;
    return effect;
}

View<MoneyDisplayer> WalletCounter(View<> counter, MoneyType moneyType, View<EmissionAndFlyEffectUI> burst)
{
    auto& displayer = counter.object().Add<MoneyDisplayer>();
    displayer.moneyType = moneyType;
    displayer.textAmount = counter.label();
    displayer.useAbbreviated = true;
    displayer.emissionAndFlyEffect = burst;
    displayer.destFlyPoint = counter.icon();
    BumpWhenChanged(counter.icon(), *counter.label());
    return displayer;
}

}

View<MoneyDisplayer> CoinCounter(Object& parent, std::string name)
{
    const auto counter = Counter(parent, std::move(name), "coin");
    return WalletCounter(counter, MoneyType::Coin, CoinBurst(counter));
}

View<MoneyDisplayer> GemCounter(Object& parent, std::string name)
{
    const auto counter = Counter(parent, std::move(name), "gem").Size(250, 88);
    return WalletCounter(counter, MoneyType::Gem, GemBurst(counter));
}

View<EmissionAndFlyEffectUI> CoinBurst(Object& parent, std::string name)
{
    return MoneyBurst(parent, std::move(name), "coin", 240);
}

View<EmissionAndFlyEffectUI> GemBurst(Object& parent, std::string name)
{
    return MoneyBurst(parent, std::move(name), "gem", 60);
}

View<GameItemEmissionAndFlyEffectUI> ItemBurst(Object& parent, std::string name)
{
    auto& effect = Burst<GameItemEmissionAndFlyEffectUI>(parent, std::move(name), "sounds/ui/pop");
    effect.cellTemplate = Cell({}, kItemCellSize, 30);
    effect.maxEmissionRadius = 110;
    effect.emissionDuration = 0.3f;
    // Replaces the pop that `Burst` has set, so it must come after that call.
    effect.emissionSfx = LoadSound("sounds/ui/whoosh");
    return effect;
}

void BumpWhenChanged(Object& object, Label& label)
{
    object.Add<Bump>().label = label;
}

View<GrayEffectUI> Grayable(ButtonView button)
{
    auto& effect = button.object().Add<GrayEffectUIReplaceMaterial>();
    effect.m_button = button;
    effect.m_grayMaterial = GreyMaterial();
    // Collected once: images added later stay out, so call this when the button is complete.
    // Inactive ones are included, as they may be shown while it is grey.
    for (const Ref<Image>& image : button.object().GetAllInChildren<Image>(Search::IncludeInactive))
        effect.m_listGraphic.push_back(image);
    return effect;
}

}
