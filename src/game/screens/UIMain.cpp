/*
 * Links the title screen's buttons to the board and to the pop-ups that open from it. Creation
 * registers the click handlers; the first frame reads the player data for the banner and the
 * score, then subscribes to data and language changes. Start opens the board's screen before it
 * closes this one.
 */
#include "game/screens/UIMain.h"

#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "sdk/VorlanApp.h"

namespace tessaline {

void UIMain::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("lifeScore", lifeScore);
    // The handler ignores its event, so an empty one will do when the action is called by name.
    fields.Action("OnNoAdsBtnClick", [] { OnNoAdsBtnClick({}); });
}

void UIMain::OnCreateUI() {
    Register("BG/StartBtn").onClick = OnStartBtnClick;
    Register("BG/SettingBtn").onClick = OnSettingBtnClick;
}

void UIMain::OnFirstFrame() {
    // A player who owns the no-ads product has isVip set and gets no banner.
    if (!DataMgr::playerData->isVip) VorlanSDK::VorlanApp::CreateBanner(320, 50, /*isbottom=*/false, 0, 0);
    lifeScore->SetText(std::to_string(DataMgr::playerData->life_score));
    EventManager::AddEvent(EventName::OnPlayerDataChange, *this, &UIMain::OnPlayerDataChange);
    EventManager::AddEvent(EventName::OnLanguageChange, *this, &UIMain::OnLanguegeChange);
}

void UIMain::OnStartBtnClick(const PointerEvent&) {
    PlayClickSound();
    UIManager::Instance()->OpenUI(UIName::UIGame, false);
    UIManager::Instance()->CloseUI(UIName::UIMain, true);
}

void UIMain::OnSettingBtnClick(const PointerEvent&) {
    PlayClickSound();
    UIManager::Instance()->OpenUI(UIName::UISetting, true);
}

void UIMain::OnNoAdsBtnClick(const PointerEvent&) {
    PlayClickSound();
    UIManager::Instance()->OpenUI(UIName::UINoAdsTips, true);
}

}  // namespace tessaline
