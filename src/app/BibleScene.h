#pragma once

class BibleManager;
class CurrentGameData;
class GameManager;
class Button;
class Node;
class Sound;
class BibleBookFlight;

// The Bible edition's verse book on a layer of its own above every screen
// ("BibleCanvas/BibleVersePanel"), hidden until a Bible button opens it, with
// the verses loaded ("Bible/VerseSetting", rebuilt from "Bible/Verse" when it
// starts); the map bar's "VerseBookButton", when the scene has one, opens it
// and carries the reminder dot. In the other editions nothing is built and
// nothing is returned.
BibleManager* BuildVerseBook(CurrentGameData& data, GameManager& manager, Sound* sound);

// A Bible button: a tap opens the verse book. With `remindDot` (the map bar's
// button) a reminder dot at the top-right corner of its child "Icon" (or of the
// button) shows while the newest verse is unread.
void WireBibleButton(Button& button, CurrentGameData& data, GameManager& manager, bool remindDot = true);

// The win panel's Bible flight: a small book under `parent` that flies from
// `startPoint` onto `bibleButton`, where a glow shows and the button pulses
// (give the button an animator with a "Play" trigger for the pulse).
BibleBookFlight& BuildBibleBookFlight(GameManager& manager, Node* parent, Node* startPoint, Node* bibleButton);
