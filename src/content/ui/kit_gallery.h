#pragma once

namespace bonko {

class Scene;

/// The kit's widgets on one screen, with buttons that bring up a popup, each kind of toast and the transition.
void BuildKitGallery(Scene& scene);

/// The window "Hello": a shelf of foods that shows a popup with a scrolling list.
void RegisterSamplePopup();

}
