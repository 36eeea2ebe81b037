#pragma once

#include "board/GridBuilder.h"
#include "level/LevelRecord.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <memory>
#include <string>
#include <string_view>

class Animator;
struct AnimatorController;
class BoxCollider2D;
class Image;
class Node;
class Text;

// One letter tile of the board: its letter, its place (column and row), its
// look (selected, hinted, hidden behind a question mark, golden) and its
// motion (falling, sliding sideways). Tiles are pooled by the board and
// reused across levels and rebuilds.
class TileCtrl : public Component {
public:
    static constexpr const char* kTypeName = "TileCtrl";
    std::string_view TypeName() const override { return kTypeName; }
    // The template's name; its copies on the board are named "Letter_Tile(Clone)".
    static constexpr const char* kTemplateName = "Letter_Tile";
    static constexpr const char* kCloneName = "Letter_Tile(Clone)";
    static constexpr const char* kTag = "Tile";
    static constexpr float kFallStartSpeed = 40.0f;
    static constexpr float kSlideSpeed = 15.0f;

    // A new tile node (under `parent`), hidden, with its parts and animations.
    static TileCtrl* CreateTile(Node* parent, float referenceSize);
    // The animations behind "show", "remove", "hasQuestionMark" and "questionHide".
    static std::shared_ptr<const AnimatorController> Controller();

    // A still copy of the tile's face and letter under `parent`, at the tile's place (flying letters).
    static Node* CreateFlyingCopy(const TileCtrl& tile, Node* parent);

    TileCtrl();

    // Parts of the tile (children of its node).
    Image* Selected_Image = nullptr;
    Text* LetterText = nullptr;
    Node* TipEffect = nullptr;
    Node* RemoveEffect = nullptr;
    Node* CoinImage = nullptr;
    Node* QuestionFace = nullptr;
    Image* Face = nullptr;
    BoxCollider2D* touchArea = nullptr;
    Animator* animator = nullptr;
    GridBuilder* grid = nullptr;

    bool HintSelected = false;
    bool selected = false;
    bool questionMark = false;
    Vector2Int posIndex;
    bool touched = false;
    bool updatePos = true;
    bool updatePosX = false;
    bool removed = false;
    float speed = kFallStartSpeed;
    float speedX = kSlideSpeed;
    bool firstLetter = false;
    int wordIndex = 0;
    bool hasCoin = false;
    Color oriColor;
    RoutineId SelectRoutine = 0;
    int resizeStart = 0;
    // The letter as shown (one character, UTF-8).
    std::string letter;
    char16_t letterCode = 0;

    void InitialTile(int index, int X, int Y, float offsetX, float offsetY, const std::string& L, bool coin,
                     int resizeWidthStart, bool questionMarkTem);
    void SetUpQuestionMark(bool value);
    void ChangeQuestionMark(bool value);
    void Select(bool value);
    void HintSelect(bool value);
    void RemoveBegin();
    void ScaleTileDis();
    void ResetTile();
    void UpdateData();
    void UpdateDataX(bool leftSide);
    // Takes the board's tile size for the face, the letter, the touch area and the effects.
    void ApplySize();
    // The board was laid out anew (see GridBuilder::FollowScreen): a tile at rest stands on its
    // new resting place, a moving one keeps its way to it.
    void FollowLayout(const GridBuilder::Layout& before);

    // Animation end hooks.
    void ScaleTileEnd();
    void ScaleShowTileEnd();
    void RevealTileEnd();

    // Resting place of the tile's column and row on the board.
    float RestX() const;
    float RestY() const;
    // One fixed step of the tile's motion (falling, then sliding sideways).
    void MoveStep();
    // The tile is shown and has stopped moving.
    bool AtRest() const { return !updatePos && !updatePosX; }
    // Its next fixed step would change nothing (see MoveStep).
    bool Resting() const override;

protected:
    void FixedUpdate() override;

private:
    Routine GrowRing();
    void RefreshLook();
    void Fall(float step);
    void Slide();
};
