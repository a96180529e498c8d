#pragma once

/// When the boot asked for the home scene. Interstitials keep their distance from that moment.
namespace bonko::FirstSceneLoad {

/// In real seconds since launch; -999 until it has.
float lastRealtimeLoadFirstScene();
/// The boot calls this as it asks.
void MarkNow();

}
