/*
 * Derives the edition's statistics ids from the running game's language type, and looks up keys
 * and support addresses. The id getters share one cached set, filled by whichever is called first
 * and then kept until Reset, even if the language type changes. Keys and addresses bypass that
 * cache and are looked up again at each call.
 */
#include "services/CompanySDKCode.h"

#include "platform/BuildInfo.h"
#include "services/PlayerProgress.h"

#include <cstdlib>

namespace {
struct Codes {
    // Tells a filled set whose numbers are all 0 from one not computed yet, so an out-of-range
    // type is not looked up again.
    bool filled = false;
    int protocol59 = 0;
    int protocol101 = 0;
    int protocol103 = 0;
    int protocol105 = 0;
    int protocol45 = 0;
    int protocol19 = 0;
    int cid = 0;
};

Codes codes;

// Keys the maker hands out are settings of the build's environment, never built in.
std::string Setting(const char* name) {
    // getenv gives null for an unset name, and a std::string must not be built from null.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Function ids are public routing numbers of the statistics service, not
// secrets: each edition reports under its own block of ids.
const Codes& Filled() {
    if (!codes.filled) {
        const PlayerProgress* progress = PlayerProgress::Running();
        const int type = progress != nullptr ? progress->getLanguageType() : 0;
        codes = Codes{};
        codes.filled = true;
        if (type >= 0 && type <= 4) {
            // Type 2 gives block 4300, so protocol 59 gets 4359 and protocol 101 gets 4301. Blocks
            // lie 100 apart and the largest offset is 59, so two editions never share an id.
            const int block = 4100 + type * 100;
            codes.protocol59 = block + 59;
            codes.protocol101 = block + 1;
            codes.protocol103 = block + 3;
            codes.protocol105 = block + 5;
            codes.protocol45 = block + 45;
            codes.protocol19 = block + 19;
            codes.cid = block;
        }
    }
    return codes;
}
} // namespace

int CompanySDKCode::IDForProtocol59() {
    return Filled().protocol59;
}
int CompanySDKCode::IDForProtocol101() {
    return Filled().protocol101;
}
int CompanySDKCode::IDForProtocol103() {
    return Filled().protocol103;
}
int CompanySDKCode::IDForProtocol105() {
    return Filled().protocol105;
}
int CompanySDKCode::IDForProtocol45() {
    return Filled().protocol45;
}
int CompanySDKCode::IDForProtocol19() {
    return Filled().protocol19;
}
int CompanySDKCode::Cid() {
    return Filled().cid;
}
int CompanySDKCode::DataChannel() {
    // Filled() returns a filled set, so cid decides: 1 for types 0 to 4, otherwise 0.
    return Filled().filled && Filled().cid != 0 ? 1 : 0;
}
std::string CompanySDKCode::WindfallAppKey() {
    return Setting("WORDGAME_WINDFALL_APP_KEY");
}
std::string CompanySDKCode::WindfallAppSecret() {
    return Setting("WORDGAME_WINDFALL_APP_SECRET");
}
std::string CompanySDKCode::ProductKey() {
    return Setting("WORDGAME_BUYSDK_PRODUCT_KEY");
}
std::string CompanySDKCode::AccessKey() {
    return Setting("WORDGAME_BUYSDK_ACCESS_KEY");
}
namespace {
// The build's address; other builds than a release may take another from the environment.
std::string Address(const char* setting, std::string built) {
    // An empty setting counts as unset, so the built address stands.
    const char* value = BuildInfo::Release() ? nullptr : std::getenv(setting);
    return value != nullptr && *value != '\0' ? value : built;
}
} // namespace

std::string CompanySDKCode::SupportAddress() {
    return Address("WORDGAME_SUPPORT_MAIL", BuildInfo::SupportMail());
}
std::string CompanySDKCode::CashSupportAddress() {
    return Address("WORDGAME_CASH_SUPPORT_MAIL", BuildInfo::CashSupportMail());
}
void CompanySDKCode::Reset() {
    codes = Codes{};
}
