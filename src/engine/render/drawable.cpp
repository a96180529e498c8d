/*
 * Keeps each drawable on the shared roster from enabling to disabling.
 */
#include "engine/render/drawable.h"

#include "engine/render/roster.h"

namespace bonko {

void Drawable::OnEnable()
{
    Roster<Drawable>::Join(*this);
}

void Drawable::OnDisable()
{
    Roster<Drawable>::Leave(*this);
}

}
