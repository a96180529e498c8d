#pragma once

namespace bonko {

class Display;

/// Runs frames at the target frame rate until the player quits, and idles while the game is paused.
void RunMainLoop(Display& display);

}
