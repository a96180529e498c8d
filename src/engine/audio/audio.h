#pragma once

#include "base/file.h"

namespace bonko {

/// The sound output as a whole. Until one of these is called, sounds keep time but nothing is mixed.
namespace Audio {

/// Plays through the default sound card and offers the machine's microphones. With no card it logs one line,
/// returns false, and the game runs silent.
bool OpenDevice();

/// Mixes into a mono WAV file in place of any sound card, a frame's unscaled time each frame, until
/// `StopRecording` or shutdown. Throws, naming the file, when it cannot be written.
void StartRecording(const Path& file);
void StopRecording();

}

/// While any of these lives, every sound is silent and keeps its place; sources still say that they are playing.
class AudioHold {
public:
    AudioHold();
    ~AudioHold();
    AudioHold(const AudioHold&) = delete;
    AudioHold& operator=(const AudioHold&) = delete;
};

}
