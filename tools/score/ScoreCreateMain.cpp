// wordgame-score: builds the ScoreSetting asset from the text resource "score".
//   wordgame-score OUTPUT_CONTENT_DIR
#include "platform/Log.h"
#include "progression/ScoreSetting.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wordgame-score OUTPUT_CONTENT_DIR\n";
        return 2;
    }
    Log::SetEnabled(true);
    return ScoreCreate::BuildScore(argv[1]) ? 0 : 1;
}
