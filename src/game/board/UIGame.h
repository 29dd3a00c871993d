#pragma once

#include "engine/effects/Animator.h"
#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"
#include "game/board/Item.h"
#include "game/effects/ConfCycler.h"

namespace tessaline {

struct PlayerData;

/// The screen on which a round is played. Each visit builds a new one; the board lives on in the saved layout.
///
/// Input stays open while pieces merge, so whatever is asked here may be asked in the middle of a cascade.
class UIGame : public UIBase {
public:
    /// Numbered as UILevelUp::GetProp takes them.
    enum class Prop { Bomb, Trash };

    static Handle<UIGame> Instance();

    void Describe(Fields& fields) override;

    // UIGame.cpp: the screen and the board model

    bool GridIsNull(Cell pos) const { return !allGrid[pos.x][pos.y]->hasItem; }
    /// None off the board too.
    Handle<Item> FindItemWithPos(Cell pos) const;
    /// One column after another, without those on their way out.
    Item::Group PlacedPieces() const;
    void LoadItemCreate(int x, int y, int lv);
    /// Frees the piece's cell and sets the piece on its way out.
    void TakeOffBoard(Item& piece);
    void OnPauseBtnClick(const PointerEvent& event);

    // UIGameReadyArea.cpp: dealing and turning

    /// In the order in which they are placed and saved, without those on their way out.
    Item::Group ReadyPieces() const;
    /// Whether two free cells share an edge.
    bool HasDoubleSpace() const;
    /// Deals a single piece or, with `DoubleSpace` and half of the time, a pair.
    void ReadyAreaCreate(bool DoubleSpace);
    /// With `index` 1 a single piece of level `lv`, otherwise the pair `lv`, `lv2`.
    void LoadReadyItem(int index, int lv, int lv2);
    void ReadyResetRecord();
    /// A quarter turn clockwise.
    void ReadyRoat();
    void OffRoat();

    // UIGameDrop.cpp: dragging and placing

    bool IsDragging() const { return dragging_; }
    void PickUpReadyArea();
    void ReadyToMove(Vec3 pos);
    /// Lights exactly the cells that a drop would fill now, and wobbles the bin if it would discard.
    void ShowDropTarget();
    /// Discards, places or sends home.
    void DropReadyArea(Vec3 home);
    /// Whether every ready piece is over a free cell.
    bool ReadyCanPut() const;
    /// Places the ready pieces at once; their merge checks follow one after the other, as the cascade says.
    void ReadyPut();
    void ReadyReset();
    void ReadyPosReset();

    // UIGameScore.cpp

    /// Adds to every score, shows them, opens what a threshold calls for, and saves.
    void ScoreChange(int n);
    /// While merges run or are owed, the board where the cascade says they end, and the points still to come on the
    /// way, for a save: whenever the program stops, the file holds the board at rest that play comes to, and the
    /// scores that go with it.
    void AddInFlight(PlayerData& saved) const;
    void BreakRecordAn();

    // UIGameProps.cpp

    /// Neither saves.
    void GetTrashProp(int number);
    void GetBombProp(int number);
    /// Spends a trash bin on the ready pieces.
    void ReadyDel();
    /// Spends a bomb on the piece, unless it cannot be taken just now.
    void Bomb(Item& piece);
    static void OfferProp(Prop prop);
    void OnTrashBtnClick(const PointerEvent& event);
    void OnBombBtnClick(const PointerEvent& event);
    void CancelRocket();

    // UIGameCascade.cpp: the board's rules, and what they decide, shown

    /// The rules' board, which decides every merge; allItem and the cells show it.
    const Cascade& Rules() const { return cascade_; }

    // UIGameTutorial.cpp

    /// Goes by the step and not by the game state, which any pop-up overwrites.
    bool InTutorial() const { return step >= 1 && step <= 3; }
    bool TutorialAllowsTurn() const;
    bool TutorialAllowsDrag() const;
    void TutorialOnTurn();

    // UIGameRound.cpp: the end of a round, and the next

    bool IsLost() const;
    /// No merge is running, and no piece is on its way off the board.
    bool IsAtRest() const;
    /// From the moment no cell is free and no merge runs, before OnFrame has decided, and until the next round.
    bool IsRoundOver() const;
    void GameOverAn(Item& item);
    void GameOverAnEnd();
    /// Clears the board for a new round.
    void Init();

    Handle<Text> life_score_tex, trash_tex, bomb_tex, curScore, bestScore;
    Handle<SceneObject> trashAddImg, bombAddImg;
    bool use_trash = false, use_bomb = false;
    Handle<SceneObject> Items, Grids;
    /// Holds the ready pieces and follows the pointer. Its home is its parent's origin.
    Handle<SceneObject> readyMove;
    Item::Group readyItems;
    PerCell<Handle<Grid>> allGrid;
    PerCell<Handle<Item>> allItem;
    Handle<SceneObject> Tip, propMask;
    Handle<Image> record_tex;
    Handle<ConfCycler> eff;
    /// The tutorial's hand.
    Handle<Animator> shouzhi;
    /// A press has armed a tap.
    bool roat = false;
    /// A turn is under way.
    bool inRoat = false;
    /// Where the tutorial wants the first ready piece.
    Handle<Grid> putIndex_1;
    /// 1 to 3 during the tutorial, 4 after it, and 0 without one.
    int step = 0;
    /// The turns made in step 3.
    int step4 = 0;
    Tween shouzhiTween;
    Handle<SceneObject> bombPos;
    Handle<Animator> bombAn;
    Tween trashAn;
    /// The board with its frame, which is smaller on tall screens.
    Handle<SceneObject> sp;
    /// For development: every piece dealt is a single level 4.
    bool test = true;
    static inline const auto& checkArea = kNeighbourOffsets;
    Vec3 s1, s2;

protected:
    void OnCreateUI() override;
    void OnOpenUI() override {}
    void OnCloseUI() override {}
    void OnFirstFrame() override;
    void OnFrame() override;
    /// While OnFrame has a drag to cancel or a board to decide.
    double NextFrameIn() const override;

private:
    static inline Handle<UIGame> _instance;

    static Item& CreatePiece(SceneObject& parent, int level);
    /// With the game state set to UI. Once the round is over the board opens nothing: the game-over screen would
    /// cover it, and it would come back with the next round. Whether it opened.
    static bool OpenPopUp(const std::string& name);
    /// A pop-up's mask stops new gestures, but not one that began before it opened.
    static bool IsUnderPopUp();

    void FitScreen();
    void BuildCells();
    void RestoreLayout();
    void PutOnBoard(Item& piece, Grid& cell);

    void DealNext();
    /// The cell for each ready piece; empty when they cannot be dropped where they are.
    std::vector<Handle<Grid>> DropCells() const;
    bool IsOverBin() const;
    void CancelDrag();
    void SendReadyAreaHome();
    void ShowPropCounts();
    void OpenThresholdPopUp();

    void StartTutorial();
    void AdvanceTutorial();
    void PointHandAt(Vec3 target);
    void RestHand();

    /// A drag that began before a pop-up opened over it, which OnFrame cancels.
    bool IsDragUnderPopUp() const;
    /// The board is at rest and OnFrame has yet to decide between play and game over, or the tutorial has yet to set
    /// its state.
    bool HasToDecide() const;
    void StartGameOver();

    /// Shows what the rules have decided up to now. Whatever changes the board comes after it.
    void CatchUp();
    void Show(const Cascade::Events& events);

    Handle<SceneObject> trashBin_;
    Cascade cascade_;
    Item::Group turning_;
    Tween goingHome_;
    bool dragging_ = false;
    bool roundOver_ = false;
};

}  // namespace tessaline
