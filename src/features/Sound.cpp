#include "features/Sound.h"

#include "platform/Audio.h"
#include "platform/Node.h"

void Sound::playMusic(int number, float pitch, bool loop) {
    playedClips.push_back(number);
    if (effect1_ == nullptr) {
        effect1_ = GetNode().AddComponent<AudioSource>();
        effect1_->channel = "effect1";
    }
    effect1_->clip = number;
    effect1_->pitch = pitch;
    effect1_->loop = loop;
    effect1_->Play();
}
