#pragma once

namespace bonko {

class Display;

/// Makes an interrupt, a termination request or a hang-up end the main loop instead of the process.
void QuitOnSignals();
/// Whether one of those signals has come since.
bool QuitSignalled();

/// Runs frames at the target frame rate until the player quits, and idles while the game is paused.
void RunMainLoop(Display& display);

}
