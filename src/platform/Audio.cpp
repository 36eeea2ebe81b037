/*
 * Records play requests and passes sound commands to one installed back end, with a silent one
 * standing in when none is set. An AudioSource takes a voice number at construction and names
 * itself by it in its back end calls. Its Play first appends to a shared list, which Plays shows
 * whole and TakeNewPlays hands out in portions. Clip lengths are looked up in a shared map, then
 * asked of the back end, then read from the WAV file. ClearPlays empties both the list and the
 * map.
 */
#include "platform/Audio.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/MediaInfo.h"
#include "platform/Resources.h"

#include <map>

namespace {
// No front end installed: nothing sounds and nothing is playing.
class SilentAudio : public AudioBackend {
public:
    void Play(int, int, float, bool, bool, float) override {}
    void Stop(int) override {}
    void SetMuted(int, bool, float) override {}
    bool IsPlaying(int) override { return false; }
};

std::shared_ptr<AudioBackend>& CurrentBackend() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudio>();
    return backend;
}
std::vector<AudioPlay>& AllPlays() {
    static std::vector<AudioPlay> plays;
    return plays;
}
// How many entries of AllPlays TakeNewPlays has already handed out.
std::size_t takenPlays = 0;
std::map<int, double>& Lengths() {
    static std::map<int, double> lengths;
    return lengths;
}
// Raised before use, so the first voice is 1. Numbers are not given back when a source is
// destroyed.
int lastVoice = 0;
} // namespace

namespace Audio {
// The reference holds only until the next SetBackend, which may drop the last owner of the object.
AudioBackend& Backend() {
    return *CurrentBackend();
}

void SetBackend(std::shared_ptr<AudioBackend> backend) {
    // Null becomes a new SilentAudio, so Backend can dereference without a check.
    CurrentBackend() = backend ? std::move(backend) : std::make_shared<SilentAudio>();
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
    if (auto known = Backend().KnownLength(clip)) {
        lengths[clip] = *known;
        return *known;
    }
    double seconds = 0.0;
    auto file = ClipFile(clip);
    if (!file) {
        // Not remembered: a front end may bring the clips after start (the browser does).
        return seconds;
    }
    // The chunks ahead of the samples tell the length: the music's megabytes stay unread.
    constexpr std::size_t kHeadBytes = 64 * 1024;
    std::string error;
    std::optional<MediaInfo::SoundFormat> format;
    if (auto head = Files::ReadHead(*file, kHeadBytes)) {
        format = MediaInfo::WavFormat(head->bytes, error, head->fileSize);
        // Only a head cut short is worth a second try: a 10 KB file that failed was already seen
        // whole.
        if (!format && head->bytes.size() < head->fileSize) {
            // Chunks past the head before the samples: read it all.
            if (auto bytes = Files::ReadText(*file)) {
                format = MediaInfo::WavFormat(*bytes, error);
            }
        }
    } else {
        error = "cannot be read";
    }
    if (format) {
        seconds = format->seconds;
    } else {
        Log::Once("Audio", "unreadable clip " + std::to_string(clip) + ": " + error);
    }
    // A failure is stored too, as 0, so an unreadable clip is not parsed again until ClearPlays.
    lengths[clip] = seconds;
    return seconds;
}

const std::vector<AudioPlay>& Plays() {
    return AllPlays();
}

std::vector<AudioPlay> TakeNewPlays() {
    auto& plays = AllPlays();
    // With five plays and three taken, this copies the last two, and the mark then moves to five.
    // The min keeps the start within the list.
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
    // Without a running loop there is no clock, so the play is stamped 0.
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
    // The volume reaches the back end only here and in Play, so a change to the field alone waits
    // for the next of these calls.
    Audio::Backend().SetMuted(voice_, mute, volume);
}

// Also runs when the node goes inactive. Nothing here resumes the sound on enabling; that takes a
// new Play.
void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}
