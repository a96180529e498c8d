/*
 * Runs the buttons of each weapon's cell: choosing the weapon, putting it on an automatic place
 * for a while, and unlocking it for coins. One component, btncontrol, serves all three, and the
 * name of its object decides which part it plays. Buttons of a cell find each other as children of
 * the same parent. A pressed automatic button is moved out of sight and waits out autoFireCD,
 * after which the idle automatic buttons are put back at their home places. A purchase is stored,
 * brings the automatic controls back and chooses the weapon at once.
 */
#include "modes/prototype/weapon_buttons.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/graphic.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/key_value_store.h"
#include "modes/prototype/economy.h"
#include "modes/prototype/game_manage.h"
#include "modes/prototype/tags.h"

namespace bonko::prototype {
namespace {

// These are object names, compared exactly in OnFirstFrame, OnPhysicsStep and Press; a renamed
// button would stop responding.
constexpr std::string_view kChoose = "btnAtkObj";
constexpr std::string_view kAuto = "btnAutoFire";
constexpr std::string_view kUnlock = "btnUnlock";
constexpr std::string_view kTimeText = "timeText";
const Color kChosenTint{0.32f, 1, 0, 1};

/// The weapons that cannot stand on an automatic place.
bool HasNoAuto(int weapon)
{
    return weapon == 0 || weapon == 5;
}

void Tint(Object& button, Color color)
{
    if (const Ref<Button> control = button.Get<Button>(); control && control->targetGraphic)
        control->targetGraphic->color = color;
}

void TintChosen(Object& chosen)
{
    // Clears every choice button first, so just one keeps the tint.
    for (const Ref<Object>& button : Scenes::FindAllWithTag(kWeaponButtonTag))
        Tint(*button, kWhite);
    Tint(chosen, kChosenTint);
}

std::string ClockText(float remaining)
{
    if (remaining < 0)
        return "0:0";
    // Seconds are cut to whole numbers and not padded: 65.9 gives "1:5".
    return fmt::format("{}:{}", static_cast<int>(remaining / 60), static_cast<int>(std::fmod(remaining, 60.0f)));
}

}

Vec3 PlaceOf(Object& button)
{
    // Reads the same kind of position that Place writes, anchored for a GUI element and local
    // otherwise, so a place read here can be handed back there.
    if (const Ref<RectTransform> rect = button.Get<RectTransform>())
        return Vec3(rect->anchoredPosition(), 0);
    return button.localPosition();
}

void Place(Object& button, Vec3 place)
{
    if (const Ref<RectTransform> rect = button.Get<RectTransform>())
        rect->SetAnchoredPosition(Vec2(place));
    else
        button.SetLocalPosition(place);
}

void MoveOutOfSight(Object& button)
{
    Place(button, kOutOfSight);
}

void ShowAutoControls(Object& weaponButton)
{
    const Ref<btncontrol> kind = weaponButton.Get<btncontrol>();
    Object* cell = weaponButton.parent();
    // The object passed in must itself carry a btncontrol, which tells the weapon, and sit in a
    // cell. NewGameManager passes its locks here.
    if (!kind || !cell || HasNoAuto(kind->atkObjNum))
        return;
    for (const std::string_view shown : {kAuto, kTimeText})
        if (const Ref<Object> sibling = cell->FindChild(shown))
            sibling->SetActive(true);
}

void btncontrol::OnCreate()
{
    // Taken before any press can move the button, as ShowIdleAutoButtons later returns it to this
    // place.
    homePosition = PlaceOf(object());
    object().Require<Button>().onClick.Add(this, &btncontrol::Press);
}

Ref<Object> btncontrol::Sibling(std::string_view name) const
{
    Object* parent = object().parent();
    return parent ? parent->FindChild(name) : Ref<Object>();
}

void btncontrol::OnFirstFrame()
{
    gm = FindGameManage();
    if (const Ref<Object> label = Sibling(kTimeText))
        timeText = label->Get<Label>();
    const std::string_view kind = object().name;
    if (kind == kAuto && HasNoAuto(atkObjNum)) {
        object().SetActive(false);
        if (timeText)
            timeText->object().SetActive(false);
    }
    // Weapon 0 needs no purchase: it starts as the chosen one and its unlock button goes away.
    if (atkObjNum == 0) {
        if (kind == kChoose)
            Tint(object(), kChosenTint);
        if (kind == kUnlock)
            object().SetActive(false);
    }
    // From here on only an unlock button that is still active matters; the one of weapon 0 has
    // just been switched off.
    if (kind != kUnlock || !object().activeSelf())
        return;
    if (KeyValueStore::GetInt(NumberedKey("atkObj", atkObjNum)) == 1) {
        object().SetActive(false);
        return;
    }
    // While the weapon is locked its automatic controls stay hidden, until ShowAutoControls shows
    // them again.
    for (const std::string_view hidden : {kAuto, kTimeText})
        if (const Ref<Object> sibling = Sibling(hidden))
            sibling->SetActive(false);
    if (const Ref<Object> price = object().FindDescendant("piece"))
        if (const Ref<Label> label = price->GetInChildren<Label>(Search::IncludeInactive))
            label->SetText(std::to_string(unlockPiece));
}

void btncontrol::OnPhysicsStep()
{
    // Only an automatic button has a clock to show.
    if (object().name != kAuto)
        return;
    // Pressed at 20 with a 10 second wait, the clock reads "0:7" at 23.
    textTime = ClockText(lastTime + autoFireCD - Time::time());
    if (timeText)
        timeText->SetText(textTime);
}

void btncontrol::Press()
{
    const std::string_view kind = object().name;
    if (kind == kChoose)
        ChooseWeapon();
    else if (kind == kAuto)
        StartAutoFire();
    else if (kind == kUnlock)
        Unlock();
}

void btncontrol::ChooseWeapon()
{
    if (gm)
        gm->btnAtkObj(atkObjNum);
    TintChosen(object());
}

void btncontrol::StartAutoFire()
{
    // Marks the button as busy, so that another button's return does not bring this one back
    // early.
    autoDO = true;
    if (gm)
        gm->btnAutoFire(atkObjNum);
    // The button is moved, not deactivated, and its physics step goes on writing the clock.
    MoveOutOfSight(object());
    lastTime = Time::time();
    StartRoutine(ComeBack());
}

Routine btncontrol::ComeBack()
{
    co_await WaitSeconds{autoFireCD};
    // Must be cleared before the call below, which would otherwise skip this very button.
    autoDO = false;
    ShowIdleAutoButtons();
}

void btncontrol::ShowIdleAutoButtons()
{
    // Goes over all automatic buttons, not just the one whose wait is over; those still waiting
    // are left where they are.
    for (const Ref<Object>& button : Scenes::FindAllWithTag(kAutoFireButtonTag)) {
        const Ref<btncontrol> kind = button->Get<btncontrol>();
        if (!kind || kind->autoDO)
            continue;
        Place(*button, kind->homePosition);
        if (kind->timeText)
            kind->timeText->object().SetActive(true);
    }
}

void btncontrol::Unlock()
{
    // A refused payment changes nothing here and shows no message.
    if (!Pay(unlockPiece))
        return;
    KeyValueStore::SetInt(NumberedKey("atkObj", atkObjNum), 1);
    object().SetActive(false);
    ShowAutoControls(object());
    if (gm) {
        // Pay has already changed the balance, so the counter is brought up to date before the
        // unlock is shown.
        gm->ShowBalance(Coins());
        gm->getAtkObj(atkObjNum);
    }
    // The tint belongs on the sibling that chooses the weapon, not on this unlock button, so
    // ChooseWeapon cannot be called here: it would tint its own object.
    if (const Ref<Object> choose = Sibling(kChoose)) {
        if (gm)
            gm->btnAtkObj(atkObjNum);
        TintChosen(*choose);
    }
}

}
