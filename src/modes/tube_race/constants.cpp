/*
 * Starts one endless there-and-back alpha tween per call, and none without a label.
 */
#include "modes/tube_race/constants.h"

#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "engine/tween/tween.h"

namespace bonko::TubeRace {

void Constants::FadeInOutAnimation(const Ref<Label>& label, float to, float time)
{
    // Labels whose objects share a name share the id, so killing by it stops them together.
    if (label)
        tween::Alpha(label, to, time).SetLoops(-1, LoopMode::Yoyo).SetId(label->object().name);
}

}
