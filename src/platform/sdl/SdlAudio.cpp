/*
 * Plays clips through SDL_mixer functions that are looked up at run time. The function table is
 * filled once per process; the constructor borrows it, opens the device and sets ready_, without
 * which the playing calls do nothing. A voice leads to a channel and a clip to a loaded chunk,
 * while playing_ remembers which chunk was last started on each channel. Chunks are kept until the
 * destructor, so a repeated clip is not loaded again.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

// SDL_mixer is opened with the sound device, after the first frame, not at
// launch: with its decoders (FluidSynth, Opus, Vorbis, ModPlug) and theirs it
// would cost every start about 8 ms before the window shows anything.
struct SdlMixerLibrary {
    // decltype takes only the type from the header, so naming these functions here does not link
    // the program to the library.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    bool ready = false;

    // Opened once per process; not ready (logged) when the library or one of its functions is missing.
    static const SdlMixerLibrary& Get() {
        static const SdlMixerLibrary mixer = Open();
        return mixer;
    }

private:
    static SdlMixerLibrary Open() {
        SdlMixerLibrary mixer;
        // The function pointers are used long after this local is gone, so they rely on the
        // library staying loaded once `library` is destroyed.
        const SharedLibrary library(WORDGAME_SDL_MIXER_LIBRARY, "SdlAudio");
        // The chain stops at the first function not found, leaving the later pointers null.
        // Nothing may be called through the table unless `ready` is true.
        mixer.ready = library.Find("Mix_OpenAudio", mixer.OpenAudio) &&
                      library.Find("Mix_CloseAudio", mixer.CloseAudio) &&
                      library.Find("Mix_AllocateChannels", mixer.AllocateChannels) &&
                      library.Find("Mix_LoadWAV", mixer.LoadWAV) && library.Find("Mix_FreeChunk", mixer.FreeChunk) &&
                      library.Find("Mix_PlayChannel", mixer.PlayChannel) &&
                      library.Find("Mix_HaltChannel", mixer.HaltChannel) && library.Find("Mix_Volume", mixer.Volume) &&
                      library.Find("Mix_Playing", mixer.Playing) && library.Find("Mix_GetChunk", mixer.GetChunk);
        if (library.IsOpen() && !mixer.ready) {
            Log::Line("SdlAudio", WORDGAME_SDL_MIXER_LIBRARY " lacks what the game needs; nothing sounds");
        }
        return mixer;
    }
};

namespace {
// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 1.7 is clamped to 128.
int MixVolume(bool muted, float volume) {
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudio::SdlAudio() : mix_(SdlMixerLibrary::Get()) {
    if (!mix_.ready) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line("SdlAudio", std::string("no sound device: ") + SDL_GetError());
        return;
    }
    if (mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Line("SdlAudio", std::string("cannot open the sound device: ") + SDL_GetError());
        // The destructor does nothing while ready_ is false, so the subsystem has to be released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL_mixer starts with 8 channels; the channel numbers ChannelOf hands out go up to kChannels
    // - 1.
    mix_.AllocateChannels(kChannels);
    ready_ = true;
}

SdlAudio::~SdlAudio() {
    if (!ready_) {
        return;
    }
    // -1 halts all channels, so no chunk is still being mixed when it is freed. The chunks go
    // before the device closes, and the device before its subsystem.
    mix_.HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) {
        if (chunk != nullptr) {
            mix_.FreeChunk(chunk);
        }
    }
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A voice keeps the channel it first gets. With 16 channels the seventeenth voice gets 16 % 16 = 0
// and shares channel 0 with the first, so a play on one cuts off the other.
int SdlAudio::ChannelOf(int voice) {
    auto found = channels_.find(voice);
    if (found == channels_.end()) {
        // More voices than channels share them round the table.
        found = channels_.emplace(voice, nextChannel_++ % kChannels).first;
    }
    return found->second;
}

Mix_Chunk* SdlAudio::Chunk(int clip) {
    auto found = chunks_.find(clip);
    if (found == chunks_.end()) {
        Mix_Chunk* chunk = nullptr;
        if (auto file = Audio::ClipFile(clip)) {
            chunk = mix_.LoadWAV(file->string().c_str());
            if (chunk == nullptr) {
                Log::Once("SdlAudio", "cannot load clip " + std::to_string(clip) + ": " + SDL_GetError());
            }
        }
        // A failed load is stored as null too, so the clip is not looked up and loaded again at
        // each play.
        found = chunks_.emplace(clip, chunk).first;
    }
    return found->second;
}

void SdlAudio::Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) {
    if (!ready_) {
        return;
    }
    const int channel = ChannelOf(voice);
    // Halted before the chunk is fetched, so the voice's old sound stops even when the new clip
    // cannot be loaded.
    mix_.HaltChannel(channel);
    playing_.erase(channel);
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) {
        return;
    }
    if (std::abs(pitch - 1.0f) > 0.001f) {
        Log::Once("SdlAudio", "pitch other than 1 plays at 1");
    }
    // Set before the start, as the channel still has the volume of its last use.
    mix_.Volume(channel, MixVolume(muted, volume));
    // The count is of repeats: -1 loops without end, 0 plays once.
    if (mix_.PlayChannel(channel, chunk, loop ? -1 : 0) >= 0) {
        playing_[channel] = chunk;
    }
}

void SdlAudio::Stop(int voice) {
    if (!ready_) {
        return;
    }
    // Looks the voice up without ChannelOf, so stopping a voice that has no channel does not use
    // one up.
    if (auto found = channels_.find(voice); found != channels_.end()) {
        mix_.HaltChannel(found->second);
        playing_.erase(found->second);
    }
}

void SdlAudio::SetMuted(int voice, bool muted, float volume) {
    if (!ready_) {
        return;
    }
    // Play sets the volume again from its own arguments, so a mute set here lasts only until the
    // voice's next play.
    mix_.Volume(ChannelOf(voice), MixVolume(muted, volume));
}

bool SdlAudio::IsPlaying(int voice) {
    if (!ready_) {
        return false;
    }
    auto found = channels_.find(voice);
    if (found == channels_.end()) {
        return false;
    }
    auto chunk = playing_.find(found->second);
    // The entry in playing_ stays after a clip ends by itself, so the mixer is asked as well.
    return chunk != playing_.end() && mix_.Playing(found->second) != 0 && mix_.GetChunk(found->second) == chunk->second;
}
