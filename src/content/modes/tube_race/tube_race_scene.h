#pragma once

namespace bonko {

/// The fifteen tube race levels, "TubeRace_Level_1" on, each built from its level file.
void RegisterTubeRaceScenes();

}
