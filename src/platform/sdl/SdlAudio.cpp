#include "platform/sdl/SdlAudio.h"

#include "platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line("SdlAudio", std::string("no sound device: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Line("SdlAudio", std::string("cannot open the sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    ready_ = true;
}

SdlAudio::~SdlAudio() {
    if (!ready_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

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
            chunk = Mix_LoadWAV(file->string().c_str());
            if (chunk == nullptr) {
                Log::Once("SdlAudio", "cannot load clip " + std::to_string(clip) + ": " + Mix_GetError());
            }
        }
        found = chunks_.emplace(clip, chunk).first;
    }
    return found->second;
}

void SdlAudio::Play(int voice, int clip, float pitch, bool loop, bool muted, float volume) {
    if (!ready_) {
        return;
    }
    const int channel = ChannelOf(voice);
    Mix_HaltChannel(channel);
    playing_.erase(channel);
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) {
        return;
    }
    if (std::abs(pitch - 1.0f) > 0.001f) {
        Log::Once("SdlAudio", "pitch other than 1 plays at 1");
    }
    Mix_Volume(channel, muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0) {
        playing_[channel] = chunk;
    }
}

void SdlAudio::Stop(int voice) {
    if (!ready_) {
        return;
    }
    if (auto found = channels_.find(voice); found != channels_.end()) {
        Mix_HaltChannel(found->second);
        playing_.erase(found->second);
    }
}

void SdlAudio::SetMuted(int voice, bool muted, float volume) {
    if (!ready_) {
        return;
    }
    Mix_Volume(ChannelOf(voice),
               muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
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
    return chunk != playing_.end() && Mix_Playing(found->second) != 0 && Mix_GetChunk(found->second) == chunk->second;
}
