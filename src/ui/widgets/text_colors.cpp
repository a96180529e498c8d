/*
 * Takes a snapshot of the labels' colours while the map is still empty, so that later calls can
 * hand each label its own back.
 */
#include "ui/widgets/text_colors.h"

#include "engine/gui/label.h"

namespace bonko::inline Vorlan::inline UI {

void TextColors::Apply(std::span<const Ref<Label>> labels, bool recolored, Color color)
{
    if (normal.empty()) {
        for (const Ref<Label>& label : labels)
            normal.emplace(label, label->color);
    }
    for (const Ref<Label>& label : labels)
        label->color = recolored ? color : normal.try_emplace(label, Color{0, 0, 0, 1}).first->second;
}

}
