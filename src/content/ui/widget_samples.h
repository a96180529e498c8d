#pragma once

namespace bonko {

class Scene;

/// Swipeable tabs that show the rewards and result popups, a recycling list, and the selection and input widgets.
void BuildWidgetSamples(Scene& scene);

}
