#pragma once

#include "platform/Audio.h"

#include <map>

// The headless front end's audio: nothing sounds, and a voice counts as
// playing for its clip's length of game time (divided by its pitch; a looping
// voice plays until stopped). Every play is recorded by the engine layer
// (Audio::Plays) whichever back end sounds it, so tests and the driver's
// snapshot see the same clip numbers as the window would play.
class HeadlessAudio : public AudioBackend {
public:
    void Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted, float volume) override;
    bool IsPlaying(int voice) override;

private:
    struct Voice {
        double endTime = 0.0;
        bool loop = false;
    };
    std::map<int, Voice> voices_;
};
