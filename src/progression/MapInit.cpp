/*
 * Builds and shows a scrolling list of chapter cards and passes the chosen card's chapter on to
 * the level map. The cards are created the first time the list is displayed and kept in `cards`;
 * each display then refreshes them with the current unlock level, resizes the list and scrolls it
 * to the chapter in view. Awake registers the entry points as named operations, so they can be run
 * by name as well as called directly.
 */
#include "progression/MapInit.h"

#include "platform/Animator.h"
#include "platform/Node.h"
#include "platform/RectLayout.h"
#include "platform/ScrollRect.h"
#include "progression/ChapterBuilder.h"
#include "progression/CurrentGameData.h"
#include "progression/GameManager.h"
#include "progression/LevelButtonCtrl.h"
#include "progression/LevelInit.h"
#include "progression/LevelMap.h"
#include "progression/MapButtonInit.h"
#include "services/CompanySDKInterfaces.h"

#include <algorithm>

void MapInit::Awake() {
    DefineOperation<int>("mapClick", std::function<void(int)>([this](int chapter) { mapClick(chapter); }));
    DefineOperation("exitMap", [this] { exitMap(); });
    DefineOperation("displayMap", [this] { displayMap(); });
}

bool MapInit::Shown() const {
    return GetNode().ActiveInHierarchy();
}

void MapInit::displayMap() {
    CurrentGameData* data = playerData != nullptr ? playerData : gameManager->playerData;
    const int unlock = data != nullptr ? data->UnlockLevel() : gameManager->UnlockLevel();
    ChapterBuilder::Build();
    Node* content = mapsImage != nullptr ? mapsImage : &GetNode();
    // Cards are made once only. With no template, or no chapters built, the list stays empty and
    // the next display tries again.
    if (cards.empty() && mapPre) {
        const std::string group = gameManager->GetABString();
        const int count = static_cast<int>(ChapterBuilder::chapter.size());
        for (int n = 1; n <= count; ++n) {
            Node* card = mapPre(content);
            card->SetName("MapButton" + std::to_string(n));
            if (auto* level = card->GetComponent<LevelInit>()) {
                level->gameManager = gameManager;
            }
            if (auto* init = card->GetComponent<MapButtonInit>()) {
                init->InitButtons(unlock, group);
            }
            cards.push_back(card);
        }
    }
    GetNode().SetActive(true);
    if (auto* animator = GetNode().GetComponent<Animator>()) {
        // Undoes the "close" that exitMap sets, so the list does not open in its closing state.
        animator->SetBool("close", false);
    }
    for (Node* card : cards) {
        if (auto* init = card->GetComponent<MapButtonInit>()) {
            init->updateMap(unlock);
        }
    }
    // The visible map chapter in view, about the third card from the top.
    if (mapScroll != nullptr && mapsImage != nullptr) {
        // A gap goes with each card and one more closes the list: 12 cards give 12 * 310 + 10 =
        // 3730.
        const float listHeight = static_cast<float>(cards.size()) * (kCardHeight + kCardSpacing) + kCardSpacing;
        RectLayout::SetSizeWithCurrentAnchors(*mapsImage, 1, listHeight);
        const float viewHeight =
            RectLayout::Size(mapScroll->viewport != nullptr ? *mapScroll->viewport : mapScroll->GetNode()).y;
        const int visible = levelMap != nullptr ? levelMap->nowNumber : 1;
        // Zero when the list is shorter than its view, which also keeps the clamp's upper bound
        // from falling below its lower one.
        const float room = std::max(0.0f, listHeight - viewHeight);
        // Chapter 8 scrolls down 5 * 310 = 1550; chapters 1 to 3 come out at zero or less and stay
        // at the top.
        const float fromTop = std::clamp((kCardHeight + kCardSpacing) * static_cast<float>(visible - 3), 0.0f, room);
        mapScroll->StopMovement();
        // The list hangs from the top of its view: its anchored y is how far it has scrolled down.
        mapsImage->Rect().anchoredPosition.y = fromTop;
    }
}

void MapInit::exitMap() {
    // The closing animation needs an active node; otherwise the node is switched off directly.
    if (auto* animator = GetNode().GetComponent<Animator>(); animator != nullptr && GetNode().ActiveInHierarchy()) {
        animator->SetBool("close", true);
    } else {
        GetNode().SetActive(false);
    }
}

void MapInit::mapClick(int chapterNumber) {
    if (levelMap != nullptr) {
        if (levelMap->LevelMapParent != nullptr) {
            levelMap->LevelMapParent->SetActive(true);
        }
        levelMap->mapToLevelSelection(chapterNumber);
    }
    CompanySDKInterfaces::Statistics::Upload101Statistics(CurrentGameData::ID101(), "word_chapter_click", "", "",
                                                          std::to_string(chapterNumber), true);
    if (levelButtonCtrl != nullptr) {
        levelButtonCtrl->CloseMapPanelButton();
    }
}
