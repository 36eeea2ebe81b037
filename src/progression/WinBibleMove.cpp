/*
 * Hides an effect node on request and counts the flights asked for in language type 4.
 */
#include "progression/WinBibleMove.h"

#include "platform/Node.h"
#include "progression/GameManager.h"

void WinBibleMove::ResetBibleMove() {
    if (Effect != nullptr) {
        Effect->SetActive(false);
    }
}

void WinBibleMove::moveBibleCashMove() {
    if (GameManager::Instance().getLanguageType() == 4) {
        ++flights;
    }
}
