#pragma once

#include <string>
#include <string_view>

#include "content/kit/buttons.h"

namespace bonko {
class Label;
}

namespace bonko::prototype {

/// Calls `call` on each click for as long as `owner` lives.
template <class Call>
void OnTap(const kit::ButtonView& button, Component& owner, Call call)
{
    button->onClick.Add(&owner, std::move(call));
}

/// A hidden notice over a shaded screen, with a title, a line of text and a `buttonClose` that hides it again.
kit::View<> Notice(Object& parent, std::string name, std::string_view title, std::string_view text);

/// A padlock with a price, over the corner of what it locks; its label is "piece".
kit::View<> LockBadge(Object& parent, std::string name, int price);

/// The prototype's own balance, at the top left.
Ref<Label> BalanceCounter(Object& hud);

}
