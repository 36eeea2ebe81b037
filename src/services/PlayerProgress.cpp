#include "services/PlayerProgress.h"

namespace {
const PlayerProgress* running = nullptr;
} // namespace

const PlayerProgress* PlayerProgress::Running() {
    return running;
}

void PlayerProgress::SetRunning(const PlayerProgress* progress, const PlayerProgress* current) {
    if (current == nullptr || running == current) {
        running = progress;
    }
}
