#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/open_al.h"

namespace bonko {

class AudioClip;

/// Mixes clips through OpenAL, to a sound card or into memory. Private to this folder; one exists at a time.
class AudioOutput {
public:
    /// One sounding clip; 0 is none.
    using Channel = ALuint;

    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// The default sound card; none when there is no usable one.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// A mono mix that only moves on in `Render`; none when the library cannot make one.
    static std::unique_ptr<AudioOutput> OpenLoopback();

    AudioOutput(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Plays from `frame` on. 0 when every channel is taken.
    Channel Start(const std::shared_ptr<const AudioClip>& clip, int frame, const Settings& settings);
    void Adjust(Channel channel, const Settings& settings);
    void Stop(Channel channel);
    /// Gives a channel up but lets it reach its clip's end: the sound card runs a little behind the game.
    void LetFinish(Channel channel);
    /// Frees finished channels and the buffers of clips that are gone.
    void Tidy();

    /// The next samples of a loopback's mix.
    void Render(std::span<float> samples);

private:
    /// The library's copy of a clip.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned revision;
        ALuint id;
    };
    struct Playing {
        Channel channel;
        ALuint buffer;
        bool finishing = false;
    };

    static std::unique_ptr<AudioOutput> Open(ALCdevice* device, const ALCint* attributes);
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Buffer> buffers;
    std::vector<Playing> playing;
};

}
