/*
 * Thin entry points that pass everything to the one global `VoicePlayer`, which also counts the
 * living holds.
 */
#include "engine/audio/audio.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/audio/microphone.h"
#include "engine/audio/voice_player.h"

namespace bonko {

bool Audio::OpenDevice()
{
    Microphone::UseRealDevices();
    const bool opened = Global<VoicePlayer>().OpenDevice();
    if (!opened)
        Log::Warning("No sound card: running silent");
    return opened;
}

void Audio::StartRecording(const Path& file)
{
    Global<VoicePlayer>().StartRecording(file);
}

void Audio::StopRecording()
{
    Global<VoicePlayer>().CloseOutput();
}

AudioHold::AudioHold()
{
    Global<VoicePlayer>().ChangeHolds(1);
}

AudioHold::~AudioHold()
{
    // Does not create a player just to release a hold, as one may outlive it.
    if (VoicePlayer* player = ExistingGlobal<VoicePlayer>())
        player->ChangeHolds(-1);
}

}
