/*
 * Registers the board's components, and UIMask from the effects, under their class names.
 * InstallGame calls this with the engine's registry, so the names join those of the other game
 * components.
 */
#include "game/board/BoardComponents.h"

#include "game/board/BombItem.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"
#include "game/effects/UIMask.h"

namespace tessaline {

void AddBoardComponents(ComponentTypes& types) {
    types.Add<BombItem>("BombItem");
    types.Add<ConfCycler>("ConfCycler");
    types.Add<GlimoraLoopScript>("GlimoraLoopScript");
    types.Add<Grid>("Grid");
    types.Add<Item>("Item");
    types.Add<ItemManager>("ItemManager");
    types.Add<MoveScript>("MoveScript");
    types.Add<UIGame>("UIGame");
    types.Add<UIMask>("UIMask");
}

}  // namespace tessaline
