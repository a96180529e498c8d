#pragma once

namespace bonko::SquidGame {

class GreenRedLightMode;

/// The lobby, the playing screen with its lights, countdown and hint, and the two ending screens.
void BuildHud(GreenRedLightMode& mode);

}
