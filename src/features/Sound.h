#pragma once

#include "platform/SingletonTemplate.h"

#include <string_view>
#include <vector>

class AudioSource;

// The sound player: clips by 1-based number. For now one effect channel
// plays them; the level screen's three effect channels, music channel and
// mute switches build on it.
class Sound : public SingletonTemplate<Sound> {
public:
    static constexpr const char* kTypeName = "Sound";
    std::string_view TypeName() const override { return kTypeName; }

    // Plays clip `number` on effect channel 1.
    void playMusic(int number, float pitch, bool loop);

    // Every clip asked for, in order.
    std::vector<int> playedClips;

private:
    AudioSource* effect1_ = nullptr;
};
