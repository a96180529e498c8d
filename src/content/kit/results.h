#pragma once

#include "content/kit/screens.h"
#include "ui/widgets/ui_particle_system.h"

// The pieces of the screens that end a run.
namespace bonko::kit {

enum class Mood {
    /// Cheering, with golden rays, confetti and a fanfare.
    Win,
    /// Patched up and seeing stars, with a sad tune.
    Lose,
    /// Pleading, with a heart: for offering another go.
    Hope,
};

/// Where a button under a result leads.
enum class Way { Home, Replay, Next };

struct ResultParts {
    Ref<Window> window;
    Ref<Label> title;
    /// On the panel.
    View<ColumnLayout> content;
    /// Under the panel. It keeps its height whichever of its buttons are showing: place them with `At`.
    View<> actions;
    /// Bonko over the ribbon, showing `MascotPicture` of the mood.
    Ref<Image> mascot;
};

struct ResultLook {
    /// Of the room under the panel for the buttons.
    float actionsHeight = 360;
    /// Whether opening it plays the mood's tune. A mode that sounds its ending as it happens leaves it off, or the
    /// player would hear the same tune again a moment later.
    bool tune = true;
};

/// A `Popup` without a close button, with Bonko looking over its ribbon.
ResultParts ResultPopup(Object& root, std::string_view title, Mood mood, ResultLook look = {});

/// The picture of Bonko in that mood, from the chest up.
std::string_view MascotPicture(Mood mood);
/// Bonko from the chest up, swaying. Hide his lower edge behind something.
View<Image> Mascot(Object& parent, std::string name, Mood mood);
/// A card with a caption over an `icon()`, if one is named, and a number in its `label()`.
View<Image> StatCard(Object& parent, std::string name, std::string_view caption, std::string_view icon = {},
                     Vec2 size = {358, 210});
/// A button under a result, in the `actions`: home at the bottom left, a replay or the next level at the bottom right.
ButtonView WayOut(Object& actions, std::string name, Way way);
/// Throws confetti over the screen from where it is placed, on `StartParticleEmission`.
View<UIParticleSystem> Confetti(Object& parent, std::string name = "confetti");
/// Makes an object spring out of nothing each time it is shown.
void PopIn(Object& object, float delaySeconds = 0);

}
