#pragma once

#include "platform/Audio.h"

// Clips played through Web Audio: each voice has a gain node of its own, so
// mute and volume act as on the other back ends; pitch is the playback rate.
// The clips are Ogg Vorbis files the page fetches when each is first played
// (the build's list of them, read before the game starts, gives their
// lengths); a clip starts once fetched and decoded.
class WebAudio : public AudioBackend {
public:
    void Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted, float volume) override;
    bool IsPlaying(int voice) override;
    std::optional<double> KnownLength(int clip) override;
};
