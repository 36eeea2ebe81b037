// The three screen fitters: particle scales by the screen's shape, the notch
// and banner-strip offsets of the bars, and the notched devices' mask rise.
#include "progression/PlayerDataFixture.h"

#include "features/SafeAreaLift.h"
#include "features/UICustomFit.h"
#include "features/UIParticleScale.h"
#include "platform/Device.h"
#include "platform/RectLayout.h"

namespace {
class ScreenFitTest : public PlayerDataTest {
protected:
    void TearDown() override {
        Device::SetModel("Desktop");
        Device::SetScreenSize(1080, 1920);
        PlayerDataTest::TearDown();
    }
};

TEST_F(ScreenFitTest, ParticlesScaleWithTheScreensShape) {
    const struct {
        int width, height;
        float factor;
    } screens[] = {{1080, 1920, 1.0f}, {1080, 2340, 0.8205f}, {1536, 2048, 1.3333f}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Device::SetScreenSize(screen.width, screen.height);
        Node* holder = Node::Create("Effects");
        Node* shown = Node::Create("Sparkles", holder);
        shown->AddComponent<ParticleEmitter>();
        shown->Rect().localScale = {2.0f, 2.0f};
        Node* hidden = Node::Create("Stars", holder);
        hidden->AddComponent<ParticleEmitter>();
        hidden->SetActive(false); // inactive emitters are scaled too
        holder->AddComponent<UIParticleScale>();
        game.Frames(1);
        EXPECT_NEAR(shown->Rect().localScale.x, 2.0f * screen.factor, 1e-3f);
        EXPECT_NEAR(shown->Rect().localScale.y, 2.0f * screen.factor, 1e-3f);
        EXPECT_NEAR(hidden->Rect().localScale.x, screen.factor, 1e-3f);
        holder->Destroy();
        game.Frames(1);
    }
}

TEST_F(ScreenFitTest, BarsMakeRoomForTheNotchAndFollowTheBannerStrip) {
    Start();
    for (const char* model : {"Desktop", "iPhone11,8"}) {
        SCOPED_TRACE(model);
        const bool notched = std::string(model) != "Desktop";
        Device::SetModel(model);
        Node* top = Node::Create("Top");
        RectLayout::Anchor(top->Rect(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -100.0f}, {1080.0f, 200.0f});
        top->AddComponent<UICustomFit>();
        Node* list = Node::Create("List");
        RectLayout::Anchor(list->Rect(), {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 500.0f}, {1000.0f, 400.0f});
        // Set up while hidden, so it wakes with its fields set, as an authored object does.
        list->SetActive(false);
        auto* listFit = list->AddComponent<UICustomFit>();
        listFit->upPanel = false;
        listFit->maskPanel = true;
        list->SetActive(true);
        // The top bar drops below the notch; the list's bottom edge rises over the home indicator and the mask.
        EXPECT_FLOAT_EQ(top->Rect().anchoredPosition.y, notched ? -155.0f : -100.0f);
        EXPECT_FLOAT_EQ(RectLayout::OffsetMin(list->Rect()).y, notched ? 300.0f + 65.0f + 130.0f : 300.0f);
        EXPECT_FLOAT_EQ(RectLayout::OffsetMax(list->Rect()).y, 700.0f);
        const float rested = list->Rect().anchoredPosition.y;
        EXPECT_FLOAT_EQ(listFit->oriLocalPos.y, rested);

        // No banner strip before level 11: the list sits 100 lower; with it, where it rested. The top bar stays.
        SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, 5);
        UICustomFit::UpdateCustomFitList();
        EXPECT_FLOAT_EQ(list->Rect().anchoredPosition.y, rested - 100.0f);
        SettingsStore::Shared().SetInt(CurrentGameData::unlockLevel, 11);
        UICustomFit::UpdateCustomFitList();
        EXPECT_FLOAT_EQ(list->Rect().anchoredPosition.y, rested);
        EXPECT_FLOAT_EQ(top->Rect().anchoredPosition.y, notched ? -155.0f : -100.0f);
        top->Destroy();
        list->Destroy();
        game.Frames(1);
    }
    EXPECT_TRUE(UICustomFit::UICustomFitList.empty());
}

TEST_F(ScreenFitTest, MaskedPanelsRiseOnNotchedDevicesOnly) {
    for (const bool notched : {false, true}) {
        Device::SetModel(notched ? "iPhone11,2" : "Desktop");
        Node* panel = Node::Create("Mask");
        panel->Rect().anchoredPosition = {0.0f, 40.0f};
        panel->AddComponent<SafeAreaLift>();
        EXPECT_FLOAT_EQ(panel->Rect().anchoredPosition.y, notched ? 140.0f : 40.0f);
        panel->Destroy();
    }
}
} // namespace
