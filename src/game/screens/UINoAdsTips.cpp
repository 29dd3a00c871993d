/*
 * Takes the player from the buy button through payment to the removal of ads. A click builds an
 * order from the pricing table and the player's name, and a successful payment leads to Grant,
 * which does the rest. These steps are free functions that hold no pointer to the pop-up.
 */
#include "game/screens/UINoAdsTips.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "sdk/VorlanApp.h"
#include "tables/PricingTable.h"

namespace tessaline {

using namespace VorlanSDK;

namespace {

constexpr double kNoAdsPricingRow = 51000;

// The flag is set before the save, so that the save includes it, and before the event, so that its
// listeners already see the new state.
void Grant() {
    DataMgr::playerData->isVip = true;
    DataMgr::SavaPlayerData();
    VorlanApp::ClearBanner();
    EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    UIManager::Instance()->CloseUI(UIName::UINoAdsTips, true);
}

void Buy() {
    PlayClickSound();
    Order order;
    order.productId = PricingTable::list().at(kNoAdsPricingRow).itemAndID;
    order.user = DataMgr::playerData->UserName;
    order.devOrderCode = VorlanApp::GenerateOrderNo();

    // Grant is handed to EventManager, not called inside the payment callback. Neither callback
    // captures anything, so both outlive the screen.
    const auto onPaid = [](const std::string&, const std::string&) { EventManager::Dispatch(Grant); };
    const auto onError = [](int code, const std::string& message) {
        Log::Info(fmt::format("The no-ads payment did not go through ({}): {}", code, message));
    };
    VorlanApp::Pay(order, OnPayListener::Create(onPaid, onError));
}

}  // namespace

void UINoAdsTips::OnCreateUI() {
    Register("CloseBtn").onClick = [this](const PointerEvent&) { OnCloseBtnClick(); };
    btnBuy = Object().At("NoAdsBtn").GetComponent<Button>();
    btnRestore = Object().At("RestoreBtn").GetComponent<Button>();
}

void UINoAdsTips::OnFirstFrame() {
    btnBuy->onClick.Add(Buy);
    btnRestore->Object().SetActive(false);
}

void UINoAdsTips::OnCloseBtnClick() {
    PlayClickSound();
    Dismiss();
}

}  // namespace tessaline
