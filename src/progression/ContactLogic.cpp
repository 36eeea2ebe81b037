#include "progression/ContactLogic.h"

#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LanguageUISetting.h"
#include "services/ZorbUtil.h"

void ContactLogic::Awake() {
    DefineOperation("SendEmail", [this] { SendEmail(); });
}

void ContactLogic::SendEmail() {
    title = LanguageUISetting::DisplayWord[LanguageUISetting::contact_title1];
    // Only a player who sees the cash feature ("1") learns of its support; "" (not decided
    // yet, the first 20 seconds of an install) and "0" get the general one.
    const bool cashPlayer = playerData != nullptr && playerData->WindfallUser() == "1";
    desURL = cashPlayer ? cashSupportAddress : supportAddress;
    additionalInfo = "Progress=" + std::to_string(gameManager->UnlockLevel());
    ZorbUtil::sendEmailWithCustomCommonInfo(desURL, title, additionalInfo,
                                            LanguageUISetting::DisplayWord[LanguageUISetting::contact_text1],
                                            LanguageUISetting::DisplayWord[LanguageUISetting::contact_text2]);
}
