/*
 * Finds the objects a player can act on and describes them as text. Both public functions walk the
 * objects of the scenes through ObjectsWhere with a different filter. ListInterface then keeps the
 * visible ones and has Line format each.
 */
#include "playtest/interface_listing.h"

#include "base/json.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/gui/label.h"
#include "engine/gui/pointer/pointer_handlers.h"
#include "engine/gui/pointer/raycast.h"
#include "playtest/on_screen.h"

namespace bonko::playtest {
namespace {

bool IsControl(const Object& object)
{
    return object.Get<PointerDownHandler>() || object.Get<PointerClickHandler>() || object.Get<DragHandler>();
}

std::vector<Ref<Object>> ObjectsWhere(bool (*wanted)(const Object&))
{
    std::vector<Ref<Object>> found;
    Scenes::ForEachObject([&](Object& object) {
        if (wanted(object))
            found.push_back(object);
    });
    return found;
}

std::string Line(Object& object)
{
    // Screen coordinates rise from the bottom, so the top is the height less the upper edge: 1000
    // - 900 gives 100.
    const Rect rect = GuiRaycast::VisibleRect(object);
    return fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}] {} {}\n", object.path(), rect.min.x,
                       Screen::height() - rect.max.y, rect.width(), rect.height(),
                       Json::Quote(OnScreen::Text(object).value_or("")),
                       IsControl(object) && OnScreen::IsTappable(object) ? "tappable" : "-");
}

}

std::vector<Ref<Object>> Controls()
{
    return ObjectsWhere(IsControl);
}

std::string ListInterface()
{
    std::string listing;
    for (const Ref<Object>& object :
         ObjectsWhere([](const Object& any) { return IsControl(any) || any.Get<Label>(); })) {
        if (OnScreen::IsVisible(*object))
            listing += Line(*object);
    }
    return listing;
}

}
