/*
 * Adds the game's own components to the engine's componentTypes. The board's come in through
 * AddBoardComponents, and the contacts, effects, screens and GameManager are added one by one. The
 * framework's widgets are not among them, as AddWidgets registers those.
 */
#include "game/Install.h"

#include "engine/Engine.h"
#include "game/GameManager.h"
#include "game/board/BoardComponents.h"
#include "game/contacts/CapsuleCollision2D.h"
#include "game/contacts/PhysicalCollision.h"
#include "game/contacts/PoolShowcase.h"
#include "game/effects/MatchFeiJi.h"
#include "game/effects/NumberHeChengAn.h"
#include "game/effects/RocketShowcase.h"
#include "game/screens/HiddenOnceAdFree.h"
#include "game/screens/MovedOnceAdFree.h"
#include "game/screens/UIFeedback.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIImgTxtTips.h"
#include "game/screens/UIInterstitialAdsTip.h"
#include "game/screens/UIItem.h"
#include "game/screens/UILevelUp.h"
#include "game/screens/UIMain.h"
#include "game/screens/UINoAdsTips.h"
#include "game/screens/UIPause.h"
#include "game/screens/UIRate.h"
#include "game/screens/UISetting.h"

namespace tessaline {

void InstallGame(Engine& engine) {
    // A reference, so that the additions land in the engine's own registry and not in a copy.
    ComponentTypes& types = engine.componentTypes;
    // Keeps the board's classes out of this list; a new one belongs in that function.
    AddBoardComponents(types);
    types.Add<CapsuleCollision2D>("CapsuleCollision2D");
    // GameManager is registered like the screens because it too stands in a scene, and its first
    // frame there opens UIMain.
    types.Add<GameManager>("GameManager");
    types.Add<HiddenOnceAdFree>("HiddenOnceAdFree");
    types.Add<MatchFeiJi>("MatchFeiJi");
    types.Add<MovedOnceAdFree>("MovedOnceAdFree");
    types.Add<NumberHeChengAn>("NumberHeChengAn");
    types.Add<PhysicalCollision>("PhysicalCollision");
    types.Add<PoolShowcase>("PoolShowcase");
    types.Add<RocketShowcase>("RocketShowcase");
    types.Add<UIFeedback>("UIFeedback");
    types.Add<UIGameOver>("UIGameOver");
    types.Add<UIImgTxtTips>("UIImgTxtTips");
    types.Add<UIInterstitialAdsTip>("UIInterstitialAdsTip");
    types.Add<UIItem>("UIItem");
    types.Add<UILevelUp>("UILevelUp");
    types.Add<UIMain>("UIMain");
    types.Add<UINoAdsTips>("UINoAdsTips");
    types.Add<UIPause>("UIPause");
    types.Add<UIRate>("UIRate");
    types.Add<UISetting>("UISetting");
}

}  // namespace tessaline
