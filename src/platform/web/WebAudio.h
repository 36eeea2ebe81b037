#pragma once

#include "platform/Audio.h"

// Clips played through Web Audio: each voice has a gain node of its own, so
// mute and volume act as on the other back ends; pitch is the playback rate.
// A clip is decoded the first time it is asked for, and starts once decoded.
class WebAudio : public AudioBackend {
public:
    void Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted, float volume) override;
    bool IsPlaying(int voice) override;
};
