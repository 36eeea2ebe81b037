#include "platform/Audio.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/MediaInfo.h"
#include "platform/Resources.h"

#include <map>

namespace {
// Nothing sounds; a voice counts as playing for its clip's length of game time.
class HeadlessAudio : public AudioBackend {
public:
    void Play(int voice, int clip, float pitch, bool loop, bool, float) override {
        const double length = Audio::ClipLength(clip);
        if (length <= 0.0) {
            voices_.erase(voice);
            return;
        }
        const double now = Loop::HasCurrent() ? Loop::Current().Time() : 0.0;
        voices_[voice] = {now + length / (pitch > 0.0f ? pitch : 1.0f), loop};
    }
    void Stop(int voice) override { voices_.erase(voice); }
    void SetMuted(int, bool, float) override {}
    bool IsPlaying(int voice) override {
        auto found = voices_.find(voice);
        if (found == voices_.end()) {
            return false;
        }
        const double now = Loop::HasCurrent() ? Loop::Current().Time() : 0.0;
        return found->second.loop || now < found->second.endTime;
    }

private:
    struct Voice {
        double endTime = 0.0;
        bool loop = false;
    };
    std::map<int, Voice> voices_;
};

std::shared_ptr<AudioBackend>& CurrentBackend() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<HeadlessAudio>();
    return backend;
}
std::vector<AudioPlay>& AllPlays() {
    static std::vector<AudioPlay> plays;
    return plays;
}
std::size_t takenPlays = 0;
std::map<int, double>& Lengths() {
    static std::map<int, double> lengths;
    return lengths;
}
int lastVoice = 0;
} // namespace

namespace Audio {
AudioBackend& Backend() {
    return *CurrentBackend();
}

void SetBackend(std::shared_ptr<AudioBackend> backend) {
    CurrentBackend() = backend ? std::move(backend) : std::make_shared<HeadlessAudio>();
}

std::optional<std::filesystem::path> ClipFile(int clip) {
    if (clip < 1) {
        Log::Once("Audio", "no clip number " + std::to_string(clip) + " (clips count from 1)");
        return std::nullopt;
    }
    auto file = Resources::Find("Sounds/" + std::to_string(clip), {".wav"});
    if (!file) {
        Log::Once("Audio", "missing clip " + std::to_string(clip));
    }
    return file;
}

double ClipLength(int clip) {
    auto& lengths = Lengths();
    if (auto found = lengths.find(clip); found != lengths.end()) {
        return found->second;
    }
    double seconds = 0.0;
    auto file = ClipFile(clip);
    if (!file) {
        // Not remembered: a front end may bring the clips after start (the browser does).
        return seconds;
    }
    if (auto bytes = Files::ReadText(*file)) {
        std::string error;
        if (auto format = MediaInfo::WavFormat(*bytes, error)) {
            seconds = format->seconds;
        } else {
            Log::Once("Audio", "unreadable clip " + std::to_string(clip) + ": " + error);
        }
    }
    lengths[clip] = seconds;
    return seconds;
}

const std::vector<AudioPlay>& Plays() {
    return AllPlays();
}

std::vector<AudioPlay> TakeNewPlays() {
    auto& plays = AllPlays();
    std::vector<AudioPlay> fresh(plays.begin() + static_cast<std::ptrdiff_t>(std::min(takenPlays, plays.size())),
                                 plays.end());
    takenPlays = plays.size();
    return fresh;
}

void ClearPlays() {
    AllPlays().clear();
    takenPlays = 0;
    Lengths().clear();
}
} // namespace Audio

AudioSource::AudioSource() : voice_(++lastVoice) {}

void AudioSource::Play() {
    const double now = Loop::HasCurrent() ? Loop::Current().Time() : 0.0;
    AllPlays().push_back({channel, clip, pitch, loop, mute_, now});
    Audio::Backend().Play(voice_, clip, pitch, loop, mute_, volume);
}

void AudioSource::Stop() {
    Audio::Backend().Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    return Audio::Backend().IsPlaying(voice_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Audio::Backend().SetMuted(voice_, mute, volume);
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}
