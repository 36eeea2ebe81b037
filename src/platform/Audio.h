#pragma once

#include "platform/Component.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Clips are numbered from 1: clip N is the resource "Sounds/<N>" (a WAV; the
// browser's back end plays an Ogg Vorbis copy it fetches itself).
// A voice is one AudioSource's player.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetMuted(int voice, bool muted, float volume) = 0;
    virtual bool IsPlaying(int voice) = 0;
    // A back end that brings the clips itself (the browser fetches each when
    // it is first played) knows their lengths before their files are here.
    virtual std::optional<double> KnownLength(int clip) {
        (void)clip;
        return std::nullopt;
    }
};

// One play request as it was made, whichever back end sounds it.
struct AudioPlay {
    std::string channel;
    int clip = 0;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;
    double time = 0.0;
};

namespace Audio {
AudioBackend& Backend();
// Each front end installs its own (HeadlessAudio, SdlAudio); null puts back silence
// (nothing sounds, nothing is playing). Plays are recorded whichever is installed.
void SetBackend(std::shared_ptr<AudioBackend> backend);
std::optional<std::filesystem::path> ClipFile(int clip);
// Seconds; 0 when the clip is missing or unreadable.
double ClipLength(int clip);
// Every play since the start (or the last ClearPlays), oldest first.
const std::vector<AudioPlay>& Plays();
// The plays since the last call, for the driver's snapshot.
std::vector<AudioPlay> TakeNewPlays();
void ClearPlays();
} // namespace Audio

// An audio player on a node: a clip number, pitch, loop and mute. Playing
// cuts off whatever this player was playing.
class AudioSource : public Component {
public:
    std::string channel = "effect"; // the name plays are recorded under
    int clip = 0;
    float pitch = 1.0f;
    bool loop = false;
    float volume = 1.0f;

    AudioSource();
    void Play();
    void Stop();
    bool IsPlaying() const;
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    int Voice() const { return voice_; }
    std::string_view TypeName() const override { return "AudioSource"; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    int voice_;
    bool mute_ = false;
};
