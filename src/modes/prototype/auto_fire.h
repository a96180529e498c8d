#pragma once

#include "engine/core/component.h"

namespace bonko::prototype {

/// On a weapon that stands on an automatic place: it keeps the place for `autoCD` seconds, then frees it and goes.
class autoFireCD : public Component {
public:
    float autoCD = 10;
    Ref<Object> autoFirePoint;

    void begin();

private:
    Routine Keep();
};

}
