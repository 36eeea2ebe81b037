#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string_view>
#include <vector>

class BorderEffectCtrl;
class Image;
class Node;
class Sound;

// The combo pictures for two, three ... words found in a row, with the
// screen border's glow and a rising sound.
class ComboCtrl : public Component {
public:
    static constexpr const char* kTypeName = "ComboCtrl";
    std::string_view TypeName() const override { return kTypeName; }

    BorderEffectCtrl* borderEffectCtrl = nullptr;
    Sound* sound = nullptr;
    std::vector<Image*> ComboImage;
    // One picture per combo from 2 on (the last serves 7 and more), each with a ComboWordUI.
    std::vector<Node*> comboChildren;
    // The combo last shown (0 when none shows).
    int shownCombo = 0;

    // The picture, border glow and clip of a combo.
    struct Look {
        int child = -1; // -1: none
        int screen = 0;
        int clip = 0; // 0: silent
    };
    static Look LookFor(int combo);

    void ShowEffect(int combo, bool endGame);
    void ResetEffect();
    void EndGameEffect();

protected:
    void Start() override;

private:
    Routine EndGameRoutine();
};
