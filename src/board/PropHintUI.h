#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

class GameManager;
class Node;
class Sound;
class TileCtrl;

// The prop hint's small panel: up to three letters of a findable word, in a
// jumbled order. The word's different letters come first, in random order,
// then its repeated letters, so no letter shows twice before every different
// one has shown.
class PropHintUI : public Component {
public:
    static constexpr const char* kTypeName = "PropHintUI";
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kMaxLetters = 3;
    static constexpr double kSoundDelaySeconds = 0.1;
    // Where the panel sits in the Bible edition, below the verse line.
    static constexpr Vector2 kBiblePosition{0.0f, -520.0f};
    Sound* sound = nullptr;
    GameManager* gameManager = nullptr;

    // The letter slots, at least three; each shows its letter in a text below it.
    std::vector<Node*> PropHintLetter;
    // The jumbled letters of the current word.
    std::vector<std::string> ShowLetter;
    // Letters shown for the current word, 0 to 3 (the hint buttons and the driver read it).
    int LettersRevealed = 0;
    // The panel that holds the slots.
    Node* panel = nullptr;

    PropHintUI();

    // Shows the next letter of the word the tiles spell; false when three have shown.
    bool ShowPropHintLetter(const std::vector<TileCtrl*>& tiles);
    // Level start, every found word, every shuffle: no letters shown, the panel hidden.
    void InitPropHintUI();
    // Puts the panel's top edge at canvas y `top`, under what stands above the board. In the
    // Bible edition it keeps its place under the verse line unless that would be higher.
    void PlaceBelow(float top);

    // The jumbled order of a word's letters, drawn with the game's random generator.
    static std::vector<std::string> JumbleLetters(const std::vector<std::string>& letters);

private:
    void ShowSlot(int index, const std::string& letter);
    // The anchored y PlaceBelow found; none yet: its authored place.
    float placedY_ = std::numeric_limits<float>::infinity();
};
