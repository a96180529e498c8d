#pragma once

namespace bonko {

class Scene;

/// Every widget of the kit on one screen, each answering a tap.
void BuildKitGallery(Scene& scene);

/// The window "Hello": a shelf of foods that shows a popup with a scrolling list.
void RegisterSamplePopup();

}
