/*
 * Records each take to a temporary file and appends its samples to the output.
 */
#include "playtest/audio_tape.h"

#include "app/launch.h"
#include "engine/audio/audio.h"

namespace bonko::playtest {

AudioTape::AudioTape(const Path& file) : output(file, kOutputSampleRate, 1)
{
    if (!output.good())
        throw UsageError("Cannot write " + file.string());
}

AudioTape::~AudioTape()
{
    // EndTake can throw, which must not leave a destructor.
    Guarded([this] { EndTake(); });
}

void AudioTape::BeginTake()
{
    Audio::StartRecording(take);
}

void AudioTape::EndTake()
{
    // Nothing was recorded, or EndTake has already added it.
    if (!std::filesystem::exists(take))
        return;
    output.Append(ReadWav(take).samples());
    std::filesystem::remove(take);
    if (!output.good())
        throw std::runtime_error("Cannot write the recorded sound");
}

}
