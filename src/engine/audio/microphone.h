#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bonko {

class AudioClip;

/// Sound input, one capture at a time. There are no devices until `Audio::OpenDevice` or `Simulate` is called.
namespace Microphone {

/// Device names, the default first.
std::vector<std::string> Devices();

/// Captures round and round into a new mono clip of `seconds` at the output rate, ending any capture before it.
/// None when the device cannot be opened.
std::shared_ptr<AudioClip> Start(const std::string& device, int seconds);
/// The clip keeps its data. Harmless when nothing is being captured.
void End();
/// False too once the device has failed or been unplugged.
bool IsCapturing();
/// The frame of the clip that will be written next; 0 when not capturing.
int Position();

/// Offers the machine's own devices.
void UseRealDevices();
/// Offers, in their place, one device that hears only what it is fed; or, unplugged, none.
void Simulate(bool pluggedIn = true);
/// The simulated device hears `sound` from now on, whether or not anyone is capturing, and then silence.
void Feed(const AudioClip& sound);

}

}
