#pragma once

#include "ads/formats/native_panel.h"
#include "content/kit/view.h"

namespace bonko {

/// A card of 936 by 520 with every slot of a native ad. It is unseen until it has one.
kit::View<NativePanel> NativeAdPanel(Object& parent, std::string name);

}
