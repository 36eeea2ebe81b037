#pragma once

#include "boardmodel/BoardModel.h"
#include "level/LevelRecord.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Vector2.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

class CurrentGameData;
class GameManager;
struct LevelSession;
class Node;
class SolvedWordFlowLayout;
class TileCtrl;
class VerseLayoutGroup;
class WordGame;

// The board of letter tiles: it sizes and places the tiles of the running
// level's layout for the screen, marks golden letters, hides letters behind
// question marks and reveals them step by step, lets tiles above found words
// fall and closes empty columns sideways, tells the level controller when all
// movement has ended, and finds a theme word that can be swiped in a straight
// line. It also moves the hand of the first level's swipe tutorial.
//
// Tiles reach the board's sizes and the running collapse's counts through their `grid`.
class GridBuilder : public Component {
public:
    static constexpr const char* kTypeName = "GridBuilder";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr int kPoolSize = 50;
    static constexpr float kWideScreenRatio = 1.7777778f;

    // ---- Board state ----
    // Board size of the running level: row = mapSize.y, column = mapSize.x.
    int row = 0;
    int column = 0;
    float ScreenWidth = 1080.0f;
    float ScreenHeight = 1920.0f;
    float ratio = 0.0f;
    float tileSize = 0.0f;
    float textSizeScale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 400.0f;
    // True: new tiles drop in from above (level start); false: they grow in place (after a shuffle).
    bool buildOrShuffle = true;
    bool finishInit = false;
    int tilesCollapseY = 0;
    int tilesCollapseX = 0;
    bool FinishVerticalCol = false;
    int shuffleTileNum = 0;
    int reviewTileNum = 0;

    // What a tile's resting place is worked out from (see TileCtrl::RestX, RestY).
    struct Layout {
        float screenWidth = 0.0f;
        float screenHeight = 0.0f;
        float tileSize = 0.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };
    Layout CurrentLayout() const { return {ScreenWidth, ScreenHeight, tileSize, offsetX, offsetY}; }
    // A point of the letter layer placed for the board laid out as `before`, where it stands on
    // the board laid out now: over the same cell, the same share of a tile away from its centre.
    Vector2 FollowLayout(const Layout& before, Vector2 point) const;

    // Tells the level controller (wordGame), then FinishCollapsedEvent, once after every collapse
    // or level-start drop, when the last of its planned moves ends.
    void NotifyCollapseFinished();
    // All tiles have come to rest (for observers other than the level controller).
    Event<> FinishCollapsedEvent;
    // A collapse or drop is under way whose end has not been told yet.
    bool collapsePending = false;

    GridBuilder();

    // ---- Scene references ----
    Node* LetterPanel = nullptr;
    Node* BlockPanel = nullptr;
    Node* ScoreUI = nullptr;
    Node* NewGuidPanel = nullptr;
    Node* NewHandPanel = nullptr;
    Node* HandTran = nullptr;
    // The hand's picture inside HandTran: HandTran moves along the word, the picture sits beside
    // or below it so the glove never hides the letter it points at.
    Node* HandPicture = nullptr;
    CurrentGameData* playerData = nullptr;
    GameManager* gameManager = nullptr;
    WordGame* wordGame = nullptr;
    // The running level whose record the board shows (the app hands over the level controller's;
    // the process's running level until then). Never null.
    LevelSession* levelSession = nullptr;
    // What stands above the board, whose lowest edge the tiles stay under: the found-word list
    // (with room for every word of the level), the verse line, the prop-hint panel.
    SolvedWordFlowLayout* solvedWordLayout = nullptr;
    VerseLayoutGroup* verseLayout = nullptr;
    Node* PropHintPanel = nullptr;
    // Space kept between what stands above the board and the tiles' top.
    static constexpr float kRoofGap = 16.0f;

    std::vector<TileCtrl*> tileCtrlPool;
    // The board's tiles and rules; the tiles here are its views (tile id k is tileCtrlPool[k]).
    BoardModel model;
    // One list per column, each from the bottom up: tileList[x][y] is the tile at (x, y), the view
    // of model's tile there (see ShowModel).
    std::vector<std::vector<TileCtrl*>> tileList;
    int totalLetters = 0;
    float tileSizeOri = 0.0f;
    float highRatio = 0.7f;
    bool IsIphoneXDevice = false;
    bool cloudFinish = false;
    int swipeGuideIndex = -1;
    float maxL = -std::numeric_limits<float>::max();
    float minL = std::numeric_limits<float>::max();
    float maxY = -std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float speed = 7.0f;
    // +1: the hand moves towards maxL/maxY, -1 towards minL/minY (the way the word reads).
    float handDirection = -1.0f;
    std::vector<TileCtrl*> hintTiles;
    std::vector<TileCtrl*> temTarget;

    // ---- Operations ----
    void GridInit();
    void BuildGrid();
    void ClearPreBuild();
    void CollapseGrid();
    void ShuffleDisappearTile();
    std::vector<TileCtrl*> FindTipsLetter();
    void SetUpQuestMark();
    bool OpenQuestionLogic() const;
    void RemoveTipShow();
    void FinishShuffle();
    void FinishReviewTile();
    void NewGuid_Swipe(int swipeIndex);
    void NewGuide_SwipeLogic();
    // Ends the swipe tutorial: its dimmer, hand and text go. Every way its step ends runs it:
    // the word found, the level won or left, the next level's start.
    void EndSwipeGuide();
    // Puts the hand's picture beside the word (a column) or below it (a row), by the tile size.
    void PlaceHandPicture();
    void WaitForSetup();

    // Lays the board out again for its area as it is now (a window resized, a phone turned, the
    // prop-hint panel first offered mid-level): the tiles, the falling and sliding ones too, the
    // thumb, the tutorial hand and the panels above the board, keeping everything the level holds.
    void FollowScreen();
    // The first and last used column of the last build (the board stays centred on them).
    int buildFirst = 0;
    int buildLast = 0;

    // Tiles on the board, in column order from the bottom.
    int TilesOnBoard() const;
    // The tile at a place of the board, or null.
    TileCtrl* TileAt(Vector2Int place) const;
    // The letters of theme word `wordIndex` among `letters` as the word reads, from its first
    // letter (wherever a layout put them): their indices in `letters`.
    static std::vector<std::size_t> WordInReadingOrder(const std::vector<LetterObject>& letters, int wordIndex);
    // The same for the tiles on the board.
    std::vector<TileCtrl*> WordTiles(int wordIndex) const;
    // Opens the question mark over `tile` at once (a letter the player paid to see).
    void UncoverTile(TileCtrl* tile);
    // Makes the pool hold at least `count` tiles.
    void GrowPool(int count);
    // Nothing to do each frame: the level start is done (or not begun) and no tutorial hand moves.
    bool Resting() const override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // The level screen went away (back to the map, home): its swipe lesson ends with it.
    void OnDisable() override;

private:
    // The parent area's size and shape, and the board's share of its height.
    void ReadArea();
    // The area changed since the board was laid out, or the prop-hint panel came or went.
    bool LayoutOutdated() const;
    // tileSize, textSizeScale, offsetX and offsetY for the used columns first..last.
    void SizeTiles(int first, int last);
    // Places the prop-hint panel under the found words and answers the letter layer's y that
    // the tiles' top stays under.
    float PlaceRoof();
    // Grows the found words into the height between them and a board whose top is `boardTop` (canvas y).
    void GrowFoundWords(float boardTop);
    bool PropHintOffered() const;
    // The running collapse moves no tile any more and a tile is on the board to show it.
    bool PlanEnded() const;
    bool roofHasPropHint_ = false;
    // tileList and each tile's place from the model, after it changed.
    void ShowModel();
    // The golden letters the piggy bank still pays for (only on the newest level).
    int GoldenLetterBudget() const;
    // The tiles of the model's cells.
    std::vector<TileCtrl*> TilesAt(const std::vector<Vector2Int>& cells) const;
    int ColumnHeight(int c) const;
    void ShowBlockPanel(bool shown);
};
