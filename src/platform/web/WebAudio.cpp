/*
 * Passes each playback request to the page's JavaScript audio object through small EM_JS bridges
 * and keeps no state of its own on the C++ side. Voices and clips cross as plain integers and
 * yes/no values as 0 or 1. Mute has no call of its own: it travels as a volume of zero, worked out
 * the same way when a voice starts and when it changes later.
 */
#include "platform/web/WebAudio.h"

#include "platform/Log.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

// clang-format off
EM_JS(int, WordgameAudioPlay, (int voice, int clip, float pitch, int loop, float volume), {
    return WordgameWeb.audio.play(voice, clip, pitch, loop !== 0, volume) ? 1 : 0;
});
EM_JS(double, WordgameAudioLength, (int clip), { return WordgameWeb.audio.length(clip); });
EM_JS(void, WordgameAudioStop, (int voice), { WordgameWeb.audio.stop(voice); });
EM_JS(void, WordgameAudioVolume, (int voice, float volume), { WordgameWeb.audio.volume(voice, volume); });
EM_JS(int, WordgameAudioPlaying, (int voice), { return WordgameWeb.audio.playing(voice) ? 1 : 0; });
// clang-format on

namespace {
// Mute wins over volume; otherwise 1.5 becomes 1 and -0.2 becomes 0.
float Gain(bool muted, float volume) {
    return muted ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
} // namespace

void WebAudio::Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) {
    if (WordgameAudioPlay(voice, clip, pitch, loop ? 1 : 0, Gain(muted, volume)) == 0) {
        Log::Once("Audio", "missing clip " + std::to_string(clip));
    }
}

std::optional<double> WebAudio::KnownLength(int clip) {
    const double seconds = WordgameAudioLength(clip);
    // A negative length means unknown, while 0.0 still counts as a known length.
    return seconds >= 0.0 ? std::optional<double>(seconds) : std::nullopt;
}

void WebAudio::Stop(int voice) {
    WordgameAudioStop(voice);
}

// No volume is remembered here, so unmuting needs the wanted volume passed in again.
void WebAudio::SetMuted(int voice, bool muted, float volume) {
    WordgameAudioVolume(voice, Gain(muted, volume));
}

bool WebAudio::IsPlaying(int voice) {
    return WordgameAudioPlaying(voice) != 0;
}
