#pragma once

#include "content/kit/view.h"

// A line of text is as large as its words until it is given a size; from then on it shrinks to fit that.
namespace bonko::kit {

/// White outlined lettering: titles, numbers, and anything that stands over the game.
View<Label> Title(Object& parent, std::string name, std::string_view text, float size = 72);
/// The same lettering in plain ink, for cream and white.
View<Label> Heading(Object& parent, std::string name, std::string_view text, float size = 56);
/// One line of running text in ink.
View<Label> Body(Object& parent, std::string name, std::string_view text, float size = 44);
/// Running text that wraps at a width and is as tall as it needs.
View<Label> Paragraph(Object& parent, std::string name, std::string_view text, float width = 780, float size = 44);

}
