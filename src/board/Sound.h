#pragma once

#include "platform/SingletonTemplate.h"

#include <string_view>
#include <vector>

// The sound player: clips by 1-based number on three effect channels. Until
// the audio channels arrive it keeps the clips it was asked to play, in order.
class Sound : public SingletonTemplate<Sound> {
public:
    static constexpr const char* kTypeName = "Sound";
    std::string_view TypeName() const override { return kTypeName; }

    // Plays clip `number` on effect channel 1.
    void playMusic(int number, float pitch, bool loop);

    std::vector<int> playedClips;
};
