#pragma once

class CurrentGameData;
class HomeScreen;
class Node;

// The level map screen: the scrolling map over the chapter backgrounds, its
// top bar (back, title, coins, settings), the back-to-now button, the bottom
// bar (daily gift, quests, chapter list and, in the Bible edition, the verse
// book) and the chapter list. Built hidden; Play shows it.
Node* BuildMapScreen(CurrentGameData& data, HomeScreen& homeScreen);
