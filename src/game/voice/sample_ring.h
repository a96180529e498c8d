#pragma once

namespace bonko {
class AudioClip;
}

/// The microphone writes round and round into one clip. These work on positions in that ring.
namespace bonko::inline VoiceParodySystem {

/// At the output rate, rounded up.
int SecondsToSamples(float seconds);

/// Brings a position into 0..`length`: one before the start lies as far before the end.
int WrapSamplePosition(int length, int position);

/// Whether a looping playback that began at `start` has left the stretch up to `end`, which may wrap. A frame can
/// step over an end that lies near the clip's own, so having come round to before `start` counts too.
template <class Position>
bool HasPlayedThrough(Position start, Position end, Position position)
{
    return start <= end ? position >= end || position < start : position >= end && position < start;
}

/// Whether the mean level of the 1024 samples before `position` is above the threshold.
bool IsLoudBefore(const AudioClip& ring, int position, float threshold);

/// Multiplies every sample, without clamping.
void Amplify(AudioClip& clip, float factor);

}
