/*
 * Sends JSON requests to a driver on a virtual clock and checks its answers against a small menu
 * scene. Each request goes out as one line of text and its answer is parsed back, so the tests
 * cross the same text boundary as an outside caller. A tap is followed from the op through the
 * button's click handler to the sound in the next state snapshot. Refused requests are judged by
 * their error text and by a click count that must stay at zero.
 */
#include "platform/Audio.h"
#include "platform/Widgets.h"
#include "platform/headless/SimDriver.h"
#include "platform/headless/UiOps.h"

#include "platform/UiBuild.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {
// The driver with its interface ops over a menu with a button that plays a clip,
// and a popup layer that can cover it.
struct DriverScene {
    testing_support::VirtualGame game;
    // Declared after the game because it is built from the game's loop and clock; it is also
    // destroyed before them.
    SimDriver driver{*game.loop, game.clock};
    Node* popup = nullptr;
    int clicks = 0;

    DriverScene() {
        // The plays are cleared through a static call, not through this scene, so sounds left by
        // an earlier test could otherwise turn up in the first snapshot.
        Audio::ClearPlays();
        AddUiOps(driver, *game.loop);
        Canvas* menu = UiBuild::CreateCanvas("Menu", 0);
        Button* play =
            UiBuild::CreateButton(&menu->GetNode(), "PlayButton", "Play", Color::White(), {0.5f, 0.5f}, {}, {400, 120});
        auto* sound = play->GetNode().AddComponent<AudioSource>();
        sound->clip = 2;
        // The handler keeps pointers to the scene and the audio source, so both must live as long
        // as the button can be clicked.
        play->Own(play->onClick.Subscribe([this, sound] {
            ++clicks;
            sound->Play();
        }));
        UiBuild::CreateText(&menu->GetNode(), "Title", "Wörter", 80, Color::Black(), TextAnchor::MiddleCenter,
                            {0.5f, 1.0f}, {0.0f, -100.0f}, {800, 100});
        Canvas* layer = UiBuild::CreateCanvas("Popups", 10);
        popup = UiBuild::CreateFill(&layer->GetNode(), "Shop");
        popup->AddComponent<Image>();
        // Starts hidden, or the filled image on layer 10 would cover the button on layer 0 from
        // the first tap.
        popup->SetActive(false);
    }
    json Send(const json& request) { return json::parse(driver.HandleLine(request.dump())); }
};
} // namespace

TEST(UiDriver, TapReachesTheButtonAndItsSoundShowsInTheSnapshot) {
    DriverScene scene;
    json answer = scene.Send({{"op", "tap"}, {"path", "Menu/PlayButton"}});
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(answer["hit"], "Menu/PlayButton");
    EXPECT_EQ(scene.clicks, 1);

    json state = scene.Send({{"op", "state"}})["state"];
    EXPECT_EQ(state["sounds"], json::parse(R"([{"channel":"effect","clip":2}])"));
    // Each child of a layer is a panel of its own: the button and the title.
    ASSERT_EQ(state["ui"].size(), 2u);
    EXPECT_EQ(state["ui"][0]["path"], "Menu/PlayButton");
    EXPECT_EQ(state["ui"][0]["buttons"][0]["label"], "Play");
    EXPECT_EQ(state["ui"][1]["texts"][0], (json{{"path", "Menu/Title"}, {"text", "Wörter"}}));
    EXPECT_EQ(scene.Send({{"op", "state"}})["state"]["sounds"], json::array()); // only what is new

    // A title moved off the screen is not among what a player sees.
    scene.game.loop->Find("Menu/Title")->Rect().anchoredPosition.y = 500.0f;
    // The title hangs from the top edge, so 500 puts its anchor point 500 above the canvas, far
    // more than its own height of 100; only the button's panel remains.
    EXPECT_EQ(scene.Send({{"op", "state"}})["state"]["ui"].size(), 1u);

    // Touch phases at canvas points do the same.
    scene.Send({{"op", "touch"}, {"phase", "down"}, {"x", 540}, {"y", 960}});
    // The point 540, 960 is the middle of the 1080 x 1920 canvas, where the button's centred
    // anchor with no offset puts it.
    answer = scene.Send({{"op", "touch"}, {"phase", "up"}, {"x", 540}, {"y", 960}});
    EXPECT_EQ(answer["hit"], "Menu/PlayButton");
    EXPECT_EQ(scene.clicks, 2);
}

TEST(UiDriver, RefusesTapsOnWhatAPlayerCouldNotTapAndBadTouches) {
    DriverScene scene;
    const std::vector<std::pair<json, std::string>> cases{
        {{{"op", "tap"}, {"path", "Menu/Nowhere"}}, "no node at"},
        {{{"op", "tap"}, {"path", "Menu/Title"}}, "nothing at the centre"},
        {{{"op", "tap"}}, "\"path\" must be a text"},
        {{{"op", "touch"}, {"phase", "press"}, {"x", 1}, {"y", 1}}, "\"phase\" must be"},
        {{{"op", "touch"}, {"phase", "down"}, {"x", 2000}, {"y", 1}}, "1080 x 1920 canvas"},
        {{{"op", "touch"}, {"phase", "down"}, {"x", 10}}, "\"y\" must be a number"},
        {{{"op", "touch"}, {"phase", "down"}, {"x", 10}, {"y", 10}, {"finger", 1.5}}, "\"finger\""},
    };
    // Each message is only a fragment of the error, so the wording around it may change without
    // breaking the case.
    for (const auto& [request, message] : cases) {
        const json answer = scene.Send(request);
        EXPECT_FALSE(answer["ok"]) << request.dump();
        EXPECT_NE(answer.value("error", "").find(message), std::string::npos) << answer.dump();
    }
    scene.popup->SetActive(true);
    json answer = scene.Send({{"op", "tap"}, {"path", "Menu/PlayButton"}});
    EXPECT_EQ(answer["error"], "\"Menu/PlayButton\" is covered by \"Popups/Shop\"");
    scene.popup->SetActive(false);
    Node* button = scene.game.loop->Find("Menu/PlayButton");
    button->SetActive(false);
    answer = scene.Send({{"op", "tap"}, {"path", "Menu/PlayButton"}});
    EXPECT_EQ(answer["error"], "\"Menu/PlayButton\" is hidden");
    // Covers the whole test: neither the bad requests nor the taps on the covered and the hidden
    // button got through.
    EXPECT_EQ(scene.clicks, 0);
}
