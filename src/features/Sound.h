#pragma once

#include "platform/Component.h"

#include <string_view>
#include <vector>

class AudioSource;
class CurrentGameData;

// The sound player: clips by 1-based number on three effect channels (so up
// to three effects overlap) and one music channel. The channels are muted by
// the player's sound and music settings when the player is created and
// afterwards only by the settings panel's toggles. A timer restarts the music
// one second after it ends, for the whole run. The app makes one, beside the
// player data, and sets it on the components that play clips (`sound`).
class Sound : public Component {
public:
    static constexpr const char* kTypeName = "Sound";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kMusicClip = 1;

    CurrentGameData* playerData = nullptr;
    // Effect channels 1, 2 and 3, and the music channel.
    AudioSource* audiosource = nullptr;
    AudioSource* audiosource1 = nullptr;
    AudioSource* audiosource2 = nullptr;
    AudioSource* backgroundaudiosource = nullptr;

    Sound();

    // Plays clip `number` on effect channel 1, 2 or 3, cutting off what that channel played.
    void playMusic(int number, float pitch, bool loop);
    void playMusic2(int number, float pitch, bool loop);
    void playMusic3(int number, float pitch, bool loop);
    // Starts the music channel when it is not playing.
    void playBackgroundMusic();
    // Mute or unmute the three effect channels.
    void closeMusic();
    void openMusic();
    // Mute or unmute the music channel.
    void closeBackgroundMusic();
    void openBackgroundMusic();

    // Every effect clip asked for, in order.
    std::vector<int> playedClips;

protected:
    void Awake() override;

private:
    void CreateChannels();
    void PlayOn(AudioSource* channel, int number, float pitch, bool loop);
};
