#pragma once

#include "base/file.h"
#include "engine/audio/wav.h"

namespace bonko::playtest {

/// Splices the sound of several launches into one WAV file.
class AudioTape {
public:
    /// Throws when the file cannot be written.
    explicit AudioTape(const Path& file);
    /// Keeps the last take of a run that failed, too.
    ~AudioTape();

    /// Records the present launch.
    void BeginTake();
    /// Adds what was recorded, once that launch has quit.
    void EndTake();

private:
    WavWriter output;
    TemporaryFolder takes;
    const Path take = takes.path() / "take.wav";
};

}
