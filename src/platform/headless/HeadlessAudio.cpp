/*
 * Keeps an end time for each voice and compares it with the loop's time to tell whether the voice
 * still plays.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/Loop.h"

namespace {
double Now() {
    return Loop::HasCurrent() ? Loop::Current().Time() : 0.0;
}
} // namespace

void HeadlessAudio::Play(int voice, int clip, float pitch, bool loop, bool, float) {
    const double length = Audio::ClipLength(clip);
    // A clip without length also ends whatever this voice played before.
    if (length <= 0.0) {
        voices_.erase(voice);
        return;
    }
    // A 3 second clip at pitch 1.5 ends after 2 seconds; a pitch of 0 or less counts as 1.
    voices_[voice] = {Now() + length / (pitch > 0.0f ? pitch : 1.0f), loop};
}

void HeadlessAudio::Stop(int voice) {
    voices_.erase(voice);
}

void HeadlessAudio::SetMuted(int, bool, float) {}

bool HeadlessAudio::IsPlaying(int voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return false;
    }
    return found->second.loop || Now() < found->second.endTime;
}
