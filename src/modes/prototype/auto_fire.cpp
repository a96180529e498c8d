/*
 * Reserves a place by switching it off, then returns it after a wait; set both fields before
 * calling begin().
 */
#include "modes/prototype/auto_fire.h"

#include "engine/core/object.h"

namespace bonko::prototype {

void autoFireCD::begin()
{
    StartRoutine(Keep());
}

Routine autoFireCD::Keep()
{
    const Ref<Object> place = autoFirePoint;
    if (place)
        place->SetActive(false);
    co_await WaitSeconds{autoCD};
    if (place)
        place->SetActive(true);
    Destroy(object());
}

}
