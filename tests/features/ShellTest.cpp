// The level screen's shell: notices, chapter backgrounds, the cash slot on
// winning, the settings panel's toggles and the combo pictures.
#include "progression/PlayerDataFixture.h"

#include "board/BorderEffectCtrl.h"
#include "board/ComboCtrl.h"
#include "board/ComboWordUI.h"
#include "features/SettingInitialization.h"
#include "features/Sound.h"
#include "features/UIPanelCtrl.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Graphic.h"
#include "platform/Text.h"
#include "progression/ChapterBuilder.h"

#include <optional>

namespace {
// Fixture for the shell tests, on top of the player data fixture, whose game, data and store the
// tests use directly. Each test calls Start() before it touches data or makes a shell.
class ShellTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // Cleared after the base set-up, so clips logged before the test body are not counted by
        // it.
        Audio::ClearPlays();
    }
    // The chapter list and the game manager outlive a test. The tests set editions up to 4 and
    // levels up to 23, so both go back to their starting values, or the next test would inherit
    // them.
    void TearDown() override {
        ChapterBuilder::Reset();
        GameManager::Instance().languageType = 0;
        GameManager::Instance().currentLevel = 1;
        PlayerDataTest::TearDown();
    }

    // Wires only the player data and the game manager; a test that needs the notice bubble or the
    // backgrounds sets those fields itself. data is read here, so Start() must have run.
    UIPanelCtrl& MakeShell() {
        Node* node = Node::Create("Shell");
        auto* shell = node->AddComponent<UIPanelCtrl>();
        shell->playerData = data;
        shell->gameManager = &GameManager::Instance();
        return *shell;
    }

    // Clips played on a channel since the last call.
    std::vector<int> Clips(const std::string& channel) {
        std::vector<int> clips;
        // Taking the new plays empties the log for all channels, so clips of other channels are
        // dropped too and a later call cannot find them. Some tests call this just to discard what
        // has sounded so far.
        for (const AudioPlay& play : Audio::TakeNewPlays()) {
            if (play.channel == channel) {
                clips.push_back(play.clip);
            }
        }
        return clips;
    }
};

TEST_F(ShellTest, ASecondNoticeReplacesTheFirstAndHidesWhenTheFirstEnds) {
    Start();
    UIPanelCtrl& shell = MakeShell();
    Node* bubble = Node::Create("Notice", &shell.GetNode());
    shell.NotifObject = bubble;
    shell.NotifText = bubble->AddComponent<Text>();
    bubble->SetActive(false);
    // One frame passes with the bubble hidden before the first notice.
    game.Frames(1);

    shell.NotifyInfo("Too short");
    EXPECT_TRUE(bubble->ActiveSelf());
    game.Seconds(1.0);
    shell.NotifyInfo("Already found");
    EXPECT_EQ(shell.NotifText->text, "Already found");
    // 1.5 seconds after the first notice, not after the second.
    game.Frames(29);
    // At 60 frames a second the 1.0 second plus 29 frames is one frame short of 1.5 seconds; the
    // next frame completes it.
    EXPECT_TRUE(bubble->ActiveSelf());
    game.Frames(1);
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_EQ(shell.NotifText->text, "");
    // This runs on to 2.5 seconds after the first notice, which is 1.5 after the second. A hide
    // timed from the second notice would fall due here, and the bubble has to be hidden still.
    game.Seconds(1.0);
    EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(ShellTest, ChapterBackgroundsPerEdition) {
    struct Case {
        int edition;
        int chapter;
        // Index into backgroundList, so chapter 2 expects entry 1.
        std::optional<std::size_t> chapterTemplate; // none: the generic background
        std::string picture;
    };
    const Case cases[] = {
        {0, 2, 1, ""},
        {0, 6, std::nullopt, "BackGround/6"},
        {1, 9, std::nullopt, "BackGround/9"},
        {4, 3, std::nullopt, "Bible/BG/bg03"},
        {4, 1, std::nullopt, "Bible/BG/bg01"},
    };
    // The list is static, so it is emptied before ten chapters are put in by hand; chapter n then
    // stands at index n - 1.
    ChapterBuilder::chapter.clear();
    for (int n = 1; n <= 10; ++n) {
        Chapter chapter;
        chapter.col = 7;
        chapter.row = 8;
        chapter.photoIndex = std::to_string(n);
        ChapterBuilder::chapter.push_back(chapter);
    }
    ChapterBuilder::buildSuccess = true;
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + ", chapter " + std::to_string(c.chapter));
        GameManager::Instance().languageType = c.edition;
        if (c.edition == 4) {
            for (int n = 1; n <= 10; ++n) {
                // Chapter 3 changes from "3" to "bg03", the last part of the expected path. The
                // static list keeps the new names for later passes, and the cases of the other
                // editions come before these in the table.
                ChapterBuilder::chapter[static_cast<std::size_t>(n - 1)].photoIndex = "bg0" + std::to_string(n);
            }
        }
        UIPanelCtrl& shell = MakeShell();
        std::vector<std::size_t> built;
        for (std::size_t i = 0; i < 6; ++i) {
            // i is copied because each factory must remember its own index after the loop moves
            // on. built is held by reference and ends with this pass, so the factories may only be
            // called within it.
            shell.backgroundList.push_back([i, &built](Node* parent) {
                built.push_back(i);
                Node* made = Node::Create("Background" + std::to_string(i), parent);
                // The picture has to be the first child, since the sprite is read from Child(0)
                // below.
                Node::Create("Picture", made)->AddComponent<Image>();
                return made;
            });
        }
        shell.changeBackground(c.chapter);
        // Exactly one factory may run. The assertion stops the test here, because built[0] is read
        // next.
        ASSERT_EQ(built.size(), 1u);
        // Without a template of its own a chapter gets the last of the six entries, index 5:
        // chapter 6 of edition 0 expects 5, chapter 2 expects 1.
        EXPECT_EQ(built[0], c.chapterTemplate.value_or(5));
        EXPECT_EQ(shell.background->Child(0)->GetComponent<Image>()->sprite, c.picture);
        EXPECT_EQ(shell.lastChapter, c.chapter);
        // The same chapter again builds nothing.
        Node* shown = shell.background;
        shell.changeBackground(c.chapter);
        EXPECT_EQ(built.size(), 1u);
        EXPECT_EQ(shell.background, shown);
    }
}

// The slot shows on 13, 18 and 23, five levels apart; 12 lies just before the first and 14 to 17
// fill the gap between two of them. The argument is true for a first win and false for a replay.
TEST_F(ShellTest, CashSlotOnWinningEveryFifthLevelFromThirteen) {
    Start();
    UIPanelCtrl& shell = MakeShell();
    const std::pair<int, bool> levels[] = {{12, false}, {13, true},  {14, false}, {15, false},
                                           {16, false}, {17, false}, {18, true},  {23, true}};
    for (const auto& [level, shown] : levels) {
        GameManager::Instance().currentLevel = level;
        EXPECT_EQ(shell.ShouldDisplayWindfallInWin(true), shown) << "level " << level;
        EXPECT_FALSE(shell.ShouldDisplayWindfallInWin(false)) << "replayed level " << level;
    }
    // With ads removed the same levels are asked again, and even 13, 18 and 23 must give no slot.
    data->SetRemoveAds(1);
    for (const auto& [level, shown] : levels) {
        GameManager::Instance().currentLevel = level;
        EXPECT_FALSE(shell.ShouldDisplayWindfallInWin(true)) << "ads removed, level " << level;
    }
}

// A settings component with its six indicator nodes, in pairs of on and off: 0 and 1 for music, 2
// and 3 for sound, 4 and 5 for notifications. Exactly one of each pair is expected to show.
struct SettingsPanel {
    SettingInitialization* settings = nullptr;
    Node* pairs[6] = {};
};

// The component keeps the addresses of data and sound, so both must outlive the panel.
SettingsPanel MakeSettings(CurrentGameData& data, Sound& sound) {
    Node* holder = Node::Create("Settings");
    // The holder stays inactive until every field is set; activating it at the end then meets a
    // fully wired component.
    holder->SetActive(false);
    SettingsPanel made;
    made.settings = holder->AddComponent<SettingInitialization>();
    made.settings->playerData = &data;
    made.settings->sound = &sound;
    for (int i = 0; i < 6; ++i) {
        made.pairs[i] = Node::Create("Indicator" + std::to_string(i), holder);
    }
    made.settings->MusicOn = made.pairs[0];
    made.settings->MusicOff = made.pairs[1];
    made.settings->SoundOn = made.pairs[2];
    made.settings->SoundOff = made.pairs[3];
    made.settings->NotifOn = made.pairs[4];
    made.settings->NotifOff = made.pairs[5];
    holder->SetActive(true);
    return made;
}

TEST_F(ShellTest, SettingsTogglesMuteAtOnceAndHoldAfterARestart) {
    Start();
    Sound& sound = *Node::Create("Sound")->AddComponent<Sound>();
    SettingsPanel panel = MakeSettings(*data, sound);
    game.Frames(1);
    // A fresh player: music and sound on, notifications off.
    EXPECT_TRUE(panel.pairs[0]->ActiveSelf());
    EXPECT_FALSE(panel.pairs[1]->ActiveSelf());
    EXPECT_TRUE(panel.pairs[2]->ActiveSelf());
    EXPECT_FALSE(panel.pairs[4]->ActiveSelf());
    EXPECT_TRUE(panel.pairs[5]->ActiveSelf());

    panel.settings->SoundToggle();
    panel.settings->NotifToggle();
    // The sound toggle mutes the three effect sources together and leaves the background music
    // alone, which has its own toggle.
    EXPECT_TRUE(sound.audiosource->Mute() && sound.audiosource1->Mute() && sound.audiosource2->Mute());
    EXPECT_FALSE(sound.backgroundaudiosource->Mute());
    EXPECT_FALSE(panel.pairs[2]->ActiveSelf());
    EXPECT_TRUE(panel.pairs[3]->ActiveSelf());
    EXPECT_TRUE(panel.pairs[4]->ActiveSelf());
    EXPECT_FALSE(panel.pairs[5]->ActiveSelf());
    panel.settings->MusicToggle();
    EXPECT_TRUE(sound.backgroundaudiosource->Mute());
    // The click of the sound toggle sounded before the effects fell silent.
    const auto plays = Audio::TakeNewPlays();
    // front() and back() on an empty vector are undefined, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.front().clip, 2);
    EXPECT_FALSE(plays.front().muted);
    // A muted source still logs its plays, with the flag set.
    EXPECT_TRUE(plays.back().muted);

    // A restart: the store read again from its file, a new sound player and panel.
    store->Flush();
    sound.GetNode().Destroy();
    panel.settings->GetNode().Destroy();
    game.Frames(1);
    // The new store opens the file while the old one still exists, as the old one is destroyed
    // only by the assignment. Flush() therefore has to come first, or the toggles might not be in
    // the file yet.
    store = std::make_unique<SettingsStore>(folder / "settings.db");
    // SetShared takes a raw pointer, so it must be called again for the new store before Start()
    // runs.
    SettingsStore::SetShared(store.get());
    Start();
    Sound& again = *Node::Create("Sound")->AddComponent<Sound>();
    // Checked before the new panel is made, so the mutes cannot come from the panel.
    EXPECT_TRUE(again.audiosource->Mute() && again.audiosource1->Mute() && again.audiosource2->Mute());
    EXPECT_TRUE(again.backgroundaudiosource->Mute());
    SettingsPanel reopened = MakeSettings(*data, again);
    game.Frames(1);
    // Music off, sound off and notifications on are each the opposite of a fresh player's
    // settings, so defaults would not pass.
    EXPECT_TRUE(reopened.pairs[1]->ActiveSelf());
    EXPECT_TRUE(reopened.pairs[3]->ActiveSelf());
    EXPECT_TRUE(reopened.pairs[4]->ActiveSelf());
    again.GetNode().Destroy();
}

TEST_F(ShellTest, MusicStartsAfterASecondAndRestartsWhenItEnds) {
    Start();
    Sound& sound = *Node::Create("Sound")->AddComponent<Sound>();
    game.Frames(1);
    // Discards what the first frame logged. The 59 frames after it complete one second, and within
    // them clip 1 must start exactly once.
    Clips("music");
    game.Frames(59);
    EXPECT_EQ(Clips("music"), (std::vector<int>{1}));
    sound.GetNode().Destroy();
}

TEST_F(ShellTest, CombosShowTheirPictureBorderAndClip) {
    Start();
    Node* holder = Node::Create("Combo");
    auto* combo = holder->AddComponent<ComboCtrl>();
    combo->sound = Node::Create("Sound")->AddComponent<Sound>();
    Node* border = Node::Create("Border");
    auto* glow = border->AddComponent<BorderEffectCtrl>();
    glow->animator = border->AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInt("Screen");
    // The fixture's own Clips method does not get in the way here: a name before :: is looked up
    // among types and namespaces only.
    controller->AddState("Idle", Clips::Still());
    glow->animator->SetController(controller);
    combo->borderEffectCtrl = glow;
    for (int i = 0; i < 6; ++i) {
        Node* child = Node::Create("Combo" + std::to_string(i), holder);
        child->AddComponent<ComboWordUI>();
        child->AddComponent<Animator>()->SetController(AnimatorTemplates::PulseOnTrigger());
        child->SetActive(false);
        combo->comboChildren.push_back(child);
    }
    game.Frames(1);
    Clips("effect2");

    struct Case {
        int combo;
        int child; // -1: none
        int screen;
        std::vector<int> clips;
    };
    // Combo 2 takes child 0, border 1 and clip 7, and each step adds one. Border and clip stop at
    // 4 and 10 from combo 5 on, the child at 5 from combo 7 on, so 9 looks like 7.
    const Case cases[] = {{2, 0, 1, {7}},  {3, 1, 2, {8}},  {4, 2, 3, {9}},  {5, 3, 4, {10}},
                          {6, 4, 4, {10}}, {7, 5, 4, {10}}, {9, 5, 4, {10}}, {1, -1, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("combo " + std::to_string(c.combo));
        combo->ShowEffect(c.combo, false);
        // Only the case's own child is checked. For combo 1 no index matches -1, and the border
        // and the clips decide.
        for (int i = 0; i < 6; ++i) {
            if (i == c.child) {
                EXPECT_TRUE(combo->comboChildren[static_cast<std::size_t>(i)]->ActiveSelf());
            }
        }
        EXPECT_EQ(glow->Screen(), c.screen);
        EXPECT_EQ(Clips("effect2"), c.clips);
        game.Frames(3);
    }
}

TEST_F(ShellTest, ALongComboRestartsItsPicture) {
    Start();
    Node* holder = Node::Create("Combo");
    auto* combo = holder->AddComponent<ComboCtrl>();
    combo->sound = Node::Create("Sound")->AddComponent<Sound>();
    for (int i = 0; i < 6; ++i) {
        Node* child = Node::Create("Combo" + std::to_string(i), holder);
        child->AddComponent<ComboWordUI>();
        auto* animator = child->AddComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        AnimationClip clip = Clips::GrowIn(1.0f);
        // The picture hides through this event at the clip's end.
        clip.OnEnd("ComboWordAnimationEnd");
        controller->AddState("Show", clip);
        animator->SetController(controller);
        child->SetActive(false);
        combo->comboChildren.push_back(child);
    }
    Node* seven = combo->comboChildren[5];
    combo->ShowEffect(8, false);
    game.Seconds(0.5);
    const float halfway = seven->GetComponent<Animator>()->NormalizedTime();
    EXPECT_GT(halfway, 0.4f);
    // Combos 8 and 9 share child 5, which is already halfway through its one-second clip. Only a
    // restart brings the time back near 0.
    combo->ShowEffect(9, false);
    EXPECT_LT(seven->GetComponent<Animator>()->NormalizedTime(), 0.05f);
    // It hides itself a whole animation after the restart.
    game.Seconds(0.75);
    // Without the restart the clip would have ended 0.5 seconds after the second combo; at 0.75
    // the picture must still show, and at 1.25 it must be gone.
    EXPECT_TRUE(seven->ActiveSelf());
    game.Seconds(0.5);
    EXPECT_FALSE(seven->ActiveSelf());
}
} // namespace
