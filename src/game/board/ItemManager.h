#pragma once

#include <span>

#include "engine/ui/Canvas.h"

namespace tessaline {

class Item;
struct PlayerData;

/// What outlives a board screen: the game state, the spawn weights, and the way into the save file.
class ItemManager : public Component {
public:
    enum class GameState {
        NEW,       ///< The tutorial runs.
        INIT,      ///< No board has been opened yet.
        GAME,      ///< Normal play.
        CHECK,     ///< A placement has ended; GAME or GAMEOVER follows once the board is at rest.
        LINK,      ///< Never set.
        UI,        ///< A pop-up was opened from the board, or the round is over. It blocks nothing.
        PROP,      ///< Never set. The board's frame step would rest.
        GAMEOVER,  ///< The board is full; the next frame starts the game-over sequence.
    };

    static Handle<ItemManager> Instance();

    void Describe(Fields& fields) override;

    /// Counts pieces that a new round is still clearing away.
    bool IsFull() const;
    /// Writes the board and the ready area into the player model, and saves that.
    void SaveItemLayout() const;
    /// The ready area as it stands, and the board where the merges under way end.
    void WriteLayout(PlayerData& player) const;

    /// A level for a new piece at this round score; `num` is 1 for a single piece and 2 for one of a pair.
    int ChoiceRate(int score, int num) const;
    /// Entry i is the weight of level i + 1.
    static int RandomNum(std::span<const float> numRate);

    Handle<Canvas> canvas;
    GameState state = GameState::INIT;
    std::vector<std::vector<float>> rates;
    std::vector<std::vector<Handle<Item>>> linkItems;
    std::vector<Color> lineColors;
    /// The branch that the last group search was in.
    int cur_sort = 0;

protected:
    void OnCreate() override;

private:
    static inline Handle<ItemManager> _instance;

    static constexpr float Rate_1[] = {0.5f, 0.3f, 0.2f, 0};
    static constexpr float Rate_2[] = {0.3f, 0.3f, 0.3f, 0.1f};
    static constexpr float Rate_3[] = {0.15f, 0.2f, 0.25f, 0.25f, 0.15f};
    static constexpr float Rate_4[] = {0.1f, 0.15f, 0.25f, 0.25f, 0.15f, 0.1f};
    static constexpr float Rate_5_1[] = {0.15f, 0.18f, 0.18f, 0.18f, 0.17f, 0.12f, 0.02f};
    static constexpr float Rate_5_2[] = {0.15f, 0.18f, 0.19f, 0.19f, 0.17f, 0.12f, 0};
};

}  // namespace tessaline
