#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string>
#include <string_view>

class CurrentGameData;
class GameManager;
class Image;
class Node;
class PropHintUI;
class Sound;
namespace CommonCode {
class AdsManager;
}
class Text;
class WordGame;

// One hint button under the board: its picture and badges (the free count,
// the price, the prop hint's daily allowance), its press effect, and the
// payment for its tool: a free count first, then coins, and for the tip a
// rewarded video when the player has neither. The level controller makes
// sure a tool can be used before the button takes the payment.
class ButtonCtrl : public Component {
public:
    static constexpr const char* kTypeName = "ButtonCtrl";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr double kEffectSeconds = 0.8;
    // How long after a video the tip button keeps looking for the next one.
    static constexpr double kVideoCoolDownSeconds = 10.0;
    static constexpr int kPropHintDaily = 5;

    Text* CountText = nullptr;
    Node* CountImage = nullptr;
    Node* FixPriceImage = nullptr;
    Node* FreeImage = nullptr;
    Node* ButtonEffect = nullptr;
    Text* PriceText = nullptr;
    Text* FreeText = nullptr;
    Image* Picture = nullptr;
    CurrentGameData* playerData = nullptr;
    WordGame* wordGame = nullptr;
    PropHintUI* propHintUI = nullptr;
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;
    CommonCode::AdsManager* adsManager = nullptr;
    // The tip button offers a rewarded video instead of coins (static: the tip tool and the driver read it).
    static inline bool canPlayVideo = false;

    ButtonCtrl();

    void UpdateTipsToolButton();
    void UpdateResetToolButton();
    void UpdatePropHintButton();
    void ResetButton();
    void PressTipsToolButton();
    void PressResetToolButton();
    void PressPropHintButton();

    // The rewarded video's two ends (the tip).
    void OnVideoFinish();
    void OnVideoFail();

protected:
    void OnEnable() override;

private:
    void ShowBadges(bool count, bool price, bool free);
    void SetPicture(const std::string& sprite);
    void ShowEffect();
    Routine HideEffect();
    void PlayVideo();
    void StartCoolDown();
    Routine UpdateTipsButtonIE();
    Routine UpdatePropHintDaily();
    // Pays `price` coins for tool `entrance` and reports it.
    void PayCoins(int price, const std::string& entrance);
    void RefreshShell();

    RoutineId tipsButtonRoutine_ = 0;
    RoutineId effectRoutine_ = 0;
};
