/*
 * Plays numbered clips on audio sources added to its own node. The play and mute methods begin
 * with CreateChannels, which does its work once, so they can be called before Awake. Effects go
 * through PlayOn, which records the clip and starts it, while Awake sets a timer that calls
 * playBackgroundMusic.
 */
#include "features/Sound.h"

#include "platform/Audio.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "progression/CurrentGameData.h"

namespace {
// A setting the first start has not written yet counts as on, its first-start
// value: a sound player made before the defaults are written must not start muted.
bool SettingOn(const char* key) {
    // A missing store is treated like a missing key.
    if (!SettingsStore::HasShared()) {
        return true;
    }
    const SettingsStore& store = SettingsStore::Shared();
    return !store.HasKey(key) || store.GetInt(key) != 0;
}
} // namespace

Sound::Sound() {
    DefineOperation("playBackgroundMusic", [this] { playBackgroundMusic(); });
}

void Sound::Awake() {
    CreateChannels();
    // The timer fires after one second and then each time the music could have ended.
    const double musicLength = Audio::ClipLength(kMusicClip);
    // A 60 s clip gives calls at 1, 62 and 123 s: music started at 1 s ends at 61 s, before the
    // next call.
    InvokeRepeating("playBackgroundMusic", 1.0, musicLength + 1.0);
}

void Sound::CreateChannels() {
    // The first channel stands for all four, since they are created together.
    if (audiosource != nullptr) {
        return;
    }
    const bool soundOn = SettingOn(CurrentGameData::sound);
    const char* names[] = {"effect1", "effect2", "effect3"};
    // Pointers to the member pointers let the loop fill in the three fields.
    AudioSource** channels[] = {&audiosource, &audiosource1, &audiosource2};
    for (int i = 0; i < 3; ++i) {
        AudioSource* channel = GetNode().AddComponent<AudioSource>();
        channel->channel = names[i];
        channel->SetMute(!soundOn);
        *channels[i] = channel;
    }
    backgroundaudiosource = GetNode().AddComponent<AudioSource>();
    backgroundaudiosource->channel = "music";
    backgroundaudiosource->clip = kMusicClip;
    backgroundaudiosource->loop = false;
    backgroundaudiosource->SetMute(!SettingOn(CurrentGameData::music));
}

void Sound::PlayOn(AudioSource* channel, int number, float pitch, bool loop) {
    CreateChannels();
    // Recorded even while the channel is muted.
    playedClips.push_back(number);
    channel = channel != nullptr ? channel : audiosource;
    channel->clip = number;
    channel->pitch = pitch;
    channel->loop = loop;
    channel->Play();
}

void Sound::playMusic(int number, float pitch, bool loop) {
    CreateChannels();
    PlayOn(audiosource, number, pitch, loop);
}

void Sound::playMusic2(int number, float pitch, bool loop) {
    // The channels must exist before audiosource1 is read as an argument; passed as null, it would
    // make PlayOn fall back to the first channel.
    CreateChannels();
    PlayOn(audiosource1, number, pitch, loop);
}

void Sound::playMusic3(int number, float pitch, bool loop) {
    CreateChannels();
    PlayOn(audiosource2, number, pitch, loop);
}

void Sound::playBackgroundMusic() {
    CreateChannels();
    if (!backgroundaudiosource->IsPlaying()) {
        backgroundaudiosource->Play();
    }
}

void Sound::closeMusic() {
    CreateChannels();
    audiosource->SetMute(true);
    audiosource1->SetMute(true);
    audiosource2->SetMute(true);
}

void Sound::openMusic() {
    CreateChannels();
    audiosource->SetMute(false);
    audiosource1->SetMute(false);
    audiosource2->SetMute(false);
}

void Sound::closeBackgroundMusic() {
    CreateChannels();
    // Muting does not stop playback, and the timer goes on restarting the music, so unmuting needs
    // no new start.
    backgroundaudiosource->SetMute(true);
}

void Sound::openBackgroundMusic() {
    CreateChannels();
    backgroundaudiosource->SetMute(false);
}
