#include "game/screens/Choices.h"

#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "game/GameManager.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

namespace tessaline {
namespace {

Handle<UIBase> UnlessLeft(const Handle<UIBase>& screen) {
    return screen && !screen->IsClosing() ? screen : nullptr;
}

}  // namespace

void DismissAfterAd(UIBase& screen, const std::string& placement, std::function<void()> followUp) {
    GameManager::PlaqueAD(placement, placement, [asker = HandleTo(&screen), followUp = std::move(followUp)] {
        if (asker) asker->Dismiss(followUp);
    });
}

void RewardAfterAd(UIBase& screen, const std::string& placement, std::function<void(Handle<UIBase>)> reward) {
    const auto given = std::make_shared<bool>(false);
    GameManager::InspireAD(placement, placement, [asker = HandleTo(&screen), given, reward = std::move(reward)] {
        if (!std::exchange(*given, true)) reward(UnlessLeft(asker));
    });
}

void ClaimProps(UIBase& screen, const std::string& placement, Props props) {
    RewardAfterAd(screen, placement, [props](const Handle<UIBase>& asker) {
        if (!asker) return GrantProps(props);
        asker->Dismiss([props] {
            ResumePlay();
            GrantProps(props);
        });
    });
}

void GrantProps(Props props) {
    if (const auto board = UIGame::Instance()) {
        board->GetTrashProp(props.trashBins);
        board->GetBombProp(props.bombs);
    } else {
        PlayerData& player = *DataMgr::playerData;
        player.probTrashNum = SaturatingAdd(player.probTrashNum, props.trashBins);
        player.probBombNum = SaturatingAdd(player.probBombNum, props.bombs);
    }
    DataMgr::SavaPlayerData();
}

void ResumePlay() {
    ItemManager::Instance()->state = ItemManager::GameState::GAME;
}

void LeaveBoardFor(const std::string& screen) {
    DataMgr::SavaPlayerData();
    UIManager& screens = *UIManager::Instance();
    // A pop-up in front keeps the player from Play, so whatever stands on the pop-up layer now came with this visit
    // to the board, whoever opened it, and would be left without a board to act on. Only the screen manager's own,
    // which any screen may show, stay.
    for (const auto& object : screens.popUI->Children()) {
        if (!object || object->name == UIName::UITips || object->name == UIName::UINoNetWork) continue;
        if (const auto popUp = object->GetComponent<UIBase>()) screens.DestroyUI(*popUp);
    }
    screens.CloseUI(UIName::UIGame, true);
    screens.OpenUI(screen, false);
}

}  // namespace tessaline
