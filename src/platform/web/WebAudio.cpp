#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(void, WordgameAudioPlay, (int voice, const char* file, float pitch, int loop, float volume), {
    WordgameWeb.audio.play(voice, UTF8ToString(file), pitch, loop !== 0, volume);
});
EM_JS(void, WordgameAudioStop, (int voice), { WordgameWeb.audio.stop(voice); });
EM_JS(void, WordgameAudioVolume, (int voice, float volume), { WordgameWeb.audio.volume(voice, volume); });
EM_JS(int, WordgameAudioPlaying, (int voice), { return WordgameWeb.audio.playing(voice) ? 1 : 0; });
// clang-format on

namespace {
float Gain(bool muted, float volume) {
    return muted ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}
} // namespace

void WebAudio::Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) {
    const auto file = Audio::ClipFile(clip);
    if (!file) {
        WordgameAudioStop(voice);
        return;
    }
    WordgameAudioPlay(voice, file->c_str(), pitch, loop ? 1 : 0, Gain(muted, volume));
}

void WebAudio::Stop(int voice) {
    WordgameAudioStop(voice);
}

void WebAudio::SetMuted(int voice, bool muted, float volume) {
    WordgameAudioVolume(voice, Gain(muted, volume));
}

bool WebAudio::IsPlaying(int voice) {
    return WordgameAudioPlaying(voice) != 0;
}
