#include "board/WordGame.h"

#include "board/GridBuilder.h"
#include "board/WordMapBuilder.h"
#include "features/Sound.h"
#include "platform/Log.h"
#include "platform/Node.h"

WordGame::WordGame() {
    DefineOperation("CallAutoBuild", [this] { CallAutoBuild(); });
}

void WordGame::CallAutoBuild() {
    Sound::Instance().playMusic(13, 1.0f, false);
    GridBuilder::buildOrShuffle = false;
    if (auto* builder = GetNode().GetComponent<WordMapBuilder>()) {
        builder->AutoBuildForPlayer();
    } else {
        Log::Line(kTypeName, "CallAutoBuild: no WordMapBuilder on " + GetNode().Name());
    }
}
