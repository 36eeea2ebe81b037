#include "platform/web/WebFiles.h"

#include <emscripten.h>

// The page (wordgame-web.js) owns the mounted folder and the pending-write bookkeeping.
// clang-format off
EM_JS(void, WordgamePersistPrivateFolder, (), {
    if (typeof WordgameWeb !== "undefined") {
        WordgameWeb.persist();
    }
});
// clang-format on

namespace WebFiles {
void PersistPrivateFolder() {
    WordgamePersistPrivateFolder();
}
} // namespace WebFiles
