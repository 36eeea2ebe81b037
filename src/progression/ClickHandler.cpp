/*
 * Routes a tap by its node's name: back to the current level, back to the home page, or into a
 * level. For a level it reads the number from the button's label and sends it up the node tree as
 * a LevelTap for the map to handle.
 */
#include "progression/ClickHandler.h"

#include "features/Sound.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/HomeScreen.h"
#include "progression/LevelMap.h"

#include <charconv>

void ClickHandler::Awake() {
    DefineOperation("Click", [this] { Click(); });
}

void ClickHandler::Click() {
    Node& node = GetNode();
    const std::string& name = node.Name();
    if (name == "BackToNow") {
        if (auto* map = node.GetComponentInParent<LevelMap>()) {
            map->BackToNowClick();
        }
        return;
    }
    if (name == "Back") {
        auto* map = node.GetComponentInParent<LevelMap>();
        if (map != nullptr && map->LevelMapParent != nullptr) {
            map->LevelMapParent->SetActive(false);
        }
        if (auto* homeScreen = Loop::Current().Root().GetComponentInChildren<HomeScreen>(true)) {
            homeScreen->ShowHomePage();
        }
        sound->playMusic(2, 1.0f, false);
        return;
    }
    // "Level7", six characters, is the shortest name accepted. "Level03" is a chapter header's
    // name and is dropped here.
    if (name.size() < 6 || name.rfind("Level", 0) != 0 || name.rfind("Level0", 0) == 0) {
        return;
    }
    const Node* label = node.FindChild("Text");
    const auto* text = label != nullptr ? label->GetComponent<Text>() : nullptr;
    int level = 0;
    // The label, not the name, decides the level. A missing label, text without leading digits, or
    // a number below 1 is logged and nothing is sent.
    if (text == nullptr ||
        std::from_chars(text->text.data(), text->text.data() + text->text.size(), level).ec != std::errc{} ||
        level < 1) {
        Log::Line(kTypeName, name + " has no level number");
        return;
    }
    // The map's GetLevel makes it the "NowLevel" the map centres on.
    node.SendMessageUpwards("GetLevel", LevelTap{level, &node});
}
