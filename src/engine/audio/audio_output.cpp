/*
 * Plays clips through OpenAL, where each channel is a source and channels that play the same clip
 * share one buffer with its samples. `Start` makes a source and finds or uploads its buffer,
 * `Adjust` changes it while it sounds, and `Stop` or `LetFinish` gives it up. `Tidy` must be
 * called regularly: while the output lives, it alone frees buffers and the channels that were left
 * to finish. Both ways of opening a device end in `Open`, which makes the context current for all
 * later calls.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace bonko {
namespace {

constexpr size_t kMostChannels = 64;
/// The library plays a mono clip at about 0.6 on each of two speakers; this gives that back.
constexpr float kSpeakerGain = 1.7f;

template <class Function>
Function Extension(const char* name)
{
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

bool HasStopped(AudioOutput::Channel channel)
{
    // This value stands if the query fails, so a channel that the library does not know counts as
    // ended.
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

}

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice()
{
    const QuietDrivers quiet;
    // Asked for outright: left to itself the library limits only integer output, and a float device would clip when
    // many sounds ring at once.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto output = Open(alcOpenDevice(nullptr), attributes);
    // The listener's gain scales the whole mix. A loopback keeps the default of 1.
    if (output)
        alListenerf(AL_GAIN, kSpeakerGain);
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback()
{
    const QuietDrivers quiet;
    // Loopback is an extension, so its functions are looked up by name; without it `Open` gets a
    // null device and the result is none.
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    // No limiter: a recording is for checking the mix, so an overload must show in it.
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kOutputSampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                 0};
    // clang-format on
    return Open(open ? open(nullptr) : nullptr, attributes);
}

// Takes over `device`: it is closed here if no context can be made, and by the destructor
// otherwise.
std::unique_ptr<AudioOutput> AudioOutput::Open(ALCdevice* device, const ALCint* attributes)
{
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioOutput>(device, context);
}

AudioOutput::~AudioOutput()
{
    // The order matters: OpenAL will not delete a buffer that is still attached to a source, and
    // the context must be released and destroyed before its device is closed.
    for (const Playing& sound : playing)
        alDeleteSources(1, &sound.channel);
    for (const Buffer& buffer : buffers)
        alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioOutput::Channel AudioOutput::Start(const std::shared_ptr<const AudioClip>& clip, int frame,
                                        const Settings& settings)
{
    Channel channel = 0;
    // Channels left to finish still count here until `Tidy` removes them. At the limit, or when
    // the library has no source to give, `channel` stays 0.
    if (playing.size() < kMostChannels)
        alGenSources(1, &channel);
    if (!channel)
        return 0;

    playing.push_back({channel, BufferOf(clip)});
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(playing.back().buffer));
    // The offset applies to the attached buffer, so it comes after that and before playing starts.
    alSourcei(channel, AL_SAMPLE_OFFSET, frame);
    Adjust(channel, settings);
    alSourcePlay(channel);
    return channel;
}

void AudioOutput::Adjust(Channel channel, const Settings& settings)
{
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    alSourcei(channel, AL_LOOPING, settings.loop);
}

void AudioOutput::Stop(Channel channel)
{
    // Only a channel that is still listed is deleted, so 0 or one that was already freed does
    // nothing.
    if (std::erase_if(playing, [channel](const Playing& sound) { return sound.channel == channel; }))
        alDeleteSources(1, &channel);
}

void AudioOutput::LetFinish(Channel channel)
{
    // A looping clip now ends with its current round; if it went on looping, `Tidy` would never
    // find it stopped.
    if (const auto sound = std::ranges::find(playing, channel, &Playing::channel); sound != playing.end()) {
        sound->finishing = true;
        alSourcei(channel, AL_LOOPING, AL_FALSE);
    }
}

void AudioOutput::Tidy()
{
    // Backwards, because `Stop` erases the entry at `i` and moves only those after it, which were
    // already seen.
    for (size_t i = playing.size(); i-- > 0;)
        if (playing[i].finishing && HasStopped(playing[i].channel))
            Stop(playing[i].channel);

    // Comes after the channels, so a buffer whose last channel was just freed can go in the same
    // call. One that still sounds is kept even when its clip is gone.
    std::erase_if(buffers, [this](const Buffer& buffer) {
        if (!buffer.clip.expired() || std::ranges::count(playing, buffer.id, &Playing::buffer) > 0)
            return false;
        alDeleteBuffers(1, &buffer.id);
        return true;
    });
}

void AudioOutput::Render(std::span<float> samples)
{
    // Looked up once, on the first call. The loopback is opened as mono, so one float is one
    // frame.
    static const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    render(device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

ALuint AudioOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip)
{
    // A buffer is reused only for the same living clip at the same revision; a clip that has
    // changed since its upload gets a new one.
    for (Buffer& buffer : buffers) {
        if (buffer.clip.lock() != clip)
            continue;
        if (buffer.revision == clip->revision())
            return buffer.id;
        buffer.clip.reset(); // Out of date, but it may still be sounding: `Tidy` frees it.
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size_bytes()), clip->frequency());
    buffers.push_back({clip, clip->revision(), id});
    return id;
}

}
