#pragma once

namespace bonko {

/// "Hide And Seek", the mode's own scene, and its level scenes "HideAndSeek_Level1" and on.
void RegisterHideAndSeekScenes();

}
