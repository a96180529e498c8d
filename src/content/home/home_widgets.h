#pragma once

#include "content/kit/kit.h"
#include "engine/gui/canvas.h"
#include "ui/audio/audio_asset.h"

// Pieces of interface that the home's HUD and its rooms share.
namespace bonko {

class DraggableUI;

/// The band between the stat buttons and his feet, where a room's controls go.
kit::View<> ActionStrip(Object& hud);
/// A square button with a word under it, at the left or the right end of that strip.
kit::ButtonView CaptionedButton(Object& strip, std::string name, std::string_view icon, std::string_view caption,
                                kit::Tone tone, Alignment side);
/// An `icon()` to pick up, at an offset from its parent's middle. It swells while it is held.
kit::View<DraggableUI> DraggableIcon(Object& parent, std::string name, std::string_view icon, Vec2 offset);

template <class... Args>
void SoundOn(Event<Args...>& event, std::string_view sound)
{
    event.Add(Owner::Nobody(), [sfx = LoadSound(sound)](Args...) { Play(sfx); });
}

}
