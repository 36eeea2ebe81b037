#pragma once

#include "platform/Audio.h"

#include <SDL_mixer.h>

#include <map>

// Audio players on SDL_mixer (opened when the sound device is): each voice
// gets a mixer channel of its own.
// SDL_mixer cannot change pitch; a pitch other than 1 plays at 1 (logged once).
struct SdlMixerLibrary;

class SdlAudio : public AudioBackend {
public:
    // Opens the sound device; check Ready() (no device: stay with the headless back end).
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    bool Ready() const { return ready_; }

    void Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted, float volume) override;
    bool IsPlaying(int voice) override;

private:
    static constexpr int kChannels = 16;
    int ChannelOf(int voice);
    Mix_Chunk* Chunk(int clip);

    const SdlMixerLibrary& mix_;
    bool ready_ = false;
    int nextChannel_ = 0;
    std::map<int, int> channels_;
    std::map<int, Mix_Chunk*> chunks_;
    std::map<int, Mix_Chunk*> playing_;
};
