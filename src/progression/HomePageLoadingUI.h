#pragma once

#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class Image;
class Text;

// The first start's loading bar: it fills over eight seconds while the game
// waits for the remote A/B group, and ends as soon as the group is stored.
class HomePageLoadingUI : public Component {
public:
    static constexpr const char* kTypeName = "HomePageLoadingUI";
    std::string_view TypeName() const override { return kTypeName; }

    Image* ProgressBar = nullptr; // its fill amount shows the progress
    Text* PercentageText = nullptr;
    Node* Bar = nullptr; // what ShowBar shows and the end hides
    float speed = 1.0f;
    float maxTime = 8.0f;
    float spendTime = 0.0f;
    float percent = 0.0f;

    void ShowBar();
    // Once per frame until the time is spent; then the bar hides.
    Routine ProgressAni();
    // The spent time only counts while the bar runs.
    bool Resting() const override { return Bar == nullptr || !Bar->ActiveInHierarchy(); }

protected:
    void Update() override;
};
