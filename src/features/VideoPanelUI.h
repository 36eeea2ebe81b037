#pragma once

#include "platform/Component.h"

#include <string_view>

class CurrentGameData;
class Node;
class Text;

// The win screen's offer at a chapter's end: the chapter reward, or a
// larger one for watching a rewarded video.
class VideoPanelUI : public Component {
public:
    static constexpr const char* kTypeName = "VideoPanelUI";
    std::string_view TypeName() const override { return kTypeName; }

    Node* VideoAvailableClaim = nullptr;
    Node* VideoAvailableDecline = nullptr;
    Node* VideoUnAvailableUI = nullptr;
    Text* RewardMoney = nullptr;
    Text* NoRewardMoney = nullptr;
    // The card and the ribbon over its top edge (the win panel keeps them below the Bible's verse line).
    Node* Sheet = nullptr;
    Node* Ribbon = nullptr;
    CurrentGameData* playerData = nullptr;

    // True exactly while the offer is on screen.
    bool VideoPanelShowed = false;

    VideoPanelUI();
    void ShowVideoPanel();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DelayShow();
};
