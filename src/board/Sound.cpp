/*
 * Appends the clip number on each call, repeats included; pitch and loop have no effect.
 */
#include "board/Sound.h"

void Sound::playMusic(int number, float pitch, bool loop) {
    (void)pitch;
    (void)loop;
    playedClips.push_back(number);
}
