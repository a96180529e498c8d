#pragma once

// What all the rooms share: the camera and the lights around Bonko, who stands at the origin.
namespace bonko {

class Light;
class Object;

/// A camera that keeps him between the top and the bottom controls on every shape of screen.
void BuildHomeCamera(Object& stage);
/// Gives the daylight.
Light& BuildHomeLighting(Object& stage);

}
