#pragma once

#include "platform/Component.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

class CurrentGameData;
class Node;
class TileCtrl;
class WordGame;

// The board of letter tiles: it sizes and places the tiles of the running
// level's layout for the screen, marks golden letters, hides letters behind
// question marks and reveals them step by step, lets tiles above found words
// fall and closes empty columns sideways, tells the level controller when all
// movement has ended, and finds a theme word that can be swiped in a straight
// line. It also moves the hand of the first level's swipe tutorial.
//
// The counters and sizes are static so that tiles reach them.
class GridBuilder : public Component {
public:
    static constexpr const char* kTypeName = "GridBuilder";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr int kPoolSize = 50;
    static constexpr float kWideScreenRatio = 1.7777778f;

    // ---- Board state ----
    // Board size of the running level: row = mapSize.y, column = mapSize.x.
    static inline int row = 0;
    static inline int column = 0;
    static inline float ScreenWidth = 1080.0f;
    static inline float ScreenHeight = 1920.0f;
    static inline float ratio = 0.0f;
    static inline float tileSize = 0.0f;
    static inline float textSizeScale = 1.0f;
    static inline float offsetX = 0.0f;
    static inline float offsetY = 400.0f;
    // True: new tiles drop in from above (level start); false: they grow in place (after a shuffle).
    static inline bool buildOrShuffle = true;
    static inline bool finishInit = false;
    static inline int tilesCollapseY = 0;
    static inline int tilesCollapseX = 0;
    static inline bool FinishVerticleCol = false;
    static inline int shuffleTileNum = 0;
    static inline int reviewTileNum = 0;

    // Raised once after every collapse or level-start drop (see NotifyCollapseFinished).
    static void NotifyCollapseFinished();
    // A collapse or drop is under way whose end has not been told yet.
    static inline bool collapsePending = false;

    GridBuilder();

    // ---- Scene references ----
    Node* LetterPanel = nullptr;
    Node* BlockPanel = nullptr;
    Node* ScoreUI = nullptr;
    Node* NewGuidPanel = nullptr;
    Node* NewHandPanel = nullptr;
    Node* HandTran = nullptr;
    CurrentGameData* currentGameDataScr = nullptr;
    WordGame* wordGameScr = nullptr;

    std::vector<TileCtrl*> tileCtrlPool;
    // One list per column, each from the bottom up: tileList[x][y] is the tile at (x, y).
    std::vector<std::vector<TileCtrl*>> tileList;
    int totalLetters = 0;
    float tileSizeOri = 0.0f;
    float highRatio = 0.7f;
    bool IsIphoneXDevice = false;
    bool cloudFinish = false;
    int swipeGuideIndex = -1;
    int targetNumber = 0;
    int curReviewNumber = 0;
    float maxL = -std::numeric_limits<float>::max();
    float minL = std::numeric_limits<float>::max();
    float maxY = -std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float speed = 7.0f;
    std::vector<TileCtrl*> temkk;
    std::vector<TileCtrl*> temTarget;

    // ---- Operations ----
    void GridInit();
    void BuidlGrid();
    void ClearPreBuild();
    void CollapseGrid();
    void ShuffleDisapperaTile();
    std::vector<TileCtrl*> FindTipsLetter();
    std::vector<TileCtrl*> detectFourDirection(TileCtrl* l);
    // The letters read from `l` towards `end` (a column when `verticle`, else
    // a row), forwards when `normalWay`; the tiles read go to `line`. Empty
    // when the line leaves the board or meets a column too short for its row.
    std::string getNearbyString(TileCtrl* l, int end, bool verticle, bool normalWay,
                                std::vector<TileCtrl*>* line = nullptr);
    void SetUpQuestMark();
    bool OpenQuestionLogic() const;
    void RemovTipShow();
    void FinishShuffle();
    void FinishReviewTile();
    void NewGuid_Swipe(int swipeIndex);
    void NewGuide_SwipLogic();
    void WaitforSetup();

    // Tiles on the board, in column order from the bottom.
    int TilesOnBoard() const;
    // Makes the pool hold at least `count` tiles.
    void GrowPool(int count);
    // Nothing to do each frame: the level start is done (or not begun) and no tutorial hand moves.
    bool Resting() const override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void HorizonalMove();
    std::vector<TileCtrl*> DetectFrom(TileCtrl* l, const std::vector<std::u16string>& words);
    void ChooseGoldenLetters(std::vector<bool>& golden) const;
    void Reveal(TileCtrl* tile, int& revealed);
    void RevealColumns(int from, int to, int& revealed);
    void RevealRows(int from, int to, int& revealed);
    int ColumnHeight(int c) const;
    void ShowBlockPanel(bool shown);
};
