/*
 * Brings up the first screen with its music, and decides for each ad request whether to run the
 * caller's action at once, show an ad first, or do neither. When an ad is shown, the music stops
 * and the SDK gets a listener that owns a copy of the action. The SDK's answer goes through
 * EventManager::Dispatch to the main thread, where music resumes before the action runs.
 */
#include "game/GameManager.h"

#include "engine/platform/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "framework/util/SceneSingleton.h"
#include "framework/util/Tool.h"
#include "sdk/VorlanApp.h"

namespace tessaline {

using namespace VorlanSDK;

namespace {

// Moves levelStartTime to the moment of return, so a duration measured from it leaves out the ad
// and what came before.
void ReturnFromAd() {
    AudioManager::Instance->PlayAllMusic();
    UIManager::Instance()->levelStartTime = Tool::GetDateTimeNow();
}

void ShowInterstitial(const std::string& eventName, std::function<void()> action) {
    // The callback owns the action, since the caller may be gone when the SDK answers.
    const EventManager::Callback afterAd = [action = std::move(action)] {
        ReturnFromAd();
        Log::Info("正在播放插屏广告");
        action();
    };
    AudioManager::Instance->StopAllMusic();
    VorlanApp::ShowInterstitialAd(eventName, OnIntersListener::Create([afterAd] { EventManager::Dispatch(afterAd); }));
}

void ShowRewarded(const std::string& eventName, std::function<void()> action) {
    const EventManager::Callback afterAd = [action = std::move(action)] {
        Log::Info("正在播放激励广告");
        // Runs before the action, so whatever the action does to the music or to levelStartTime
        // stands.
        ReturnFromAd();
        EventManager::DispatchEvent(EventName::OnPlayerDataChange);
        action();
    };
    // The version is taken now: the SDK's thread must not read the player model.
    const auto onReward = [eventName, version = DataMgr::GetVer(), afterAd](double /*revenue*/) {
        VorlanApp::CustomEvent(eventName, version);
        EventManager::Dispatch(afterAd);
    };
    AudioManager::Instance->StopAllMusic();
    VorlanApp::ShowRewardVideoAd(eventName, OnRewardListener::Create(onReward));
}

void DoNothing() {}

}  // namespace

Handle<GameManager> GameManager::Instance() {
    return SceneSingleton(_instance);
}

void GameManager::OnFirstFrame() {
    // The engine may run this before the screen manager's first frame, and the main screen reads the player model.
    const Handle<UIManager> screens = UIManager::Instance();
    screens->StartUp();
    screens->OpenUI(UIName::UIMain, false);
    AudioManager::Instance->PlayBGM();
    AudioManager::Instance->OpenAllAudio();
}

void GameManager::PlaqueAD(const std::string& eventReadyName, const std::string& eventName,
                           std::function<void()> action) {
    // Calling an empty std::function throws, so a missing action becomes one that does nothing.
    if (!action) action = DoNothing;
    Log::Info("播放插屏广告");
    // Reads the player model, which must be loaded by now.
    if (DataMgr::playerData->isVip) return action();
    if (VorlanApp::InterstitialIsReady(eventReadyName)) return ShowInterstitial(eventName, std::move(action));

    Log::Info("插屏广告未填充");
    // Online, a missing ad does not hold the player up. Offline, the action is handed to the
    // no-network screen instead of being run here.
    UIManager::CheckNetWork() ? action() : UIManager::Instance()->OpenUINoNetwork(std::move(action));
}

void GameManager::InspireAD(const std::string& eventReadyName, const std::string& eventName,
                            std::function<void()> action) {
    if (!action) action = DoNothing;
    if (DataMgr::playerData->isVip) return action();
    // Sent before the ready check, so requests are reported even when no ad is available. The
    // return for isVip above comes earlier, so those requests are not reported.
    VorlanApp::CustomEvent(eventReadyName, DataMgr::GetVer());
    if (!VorlanApp::RewardAdIsReady(eventReadyName)) return;

    Log::Info("激励广告准备好了");
    ShowRewarded(eventName, std::move(action));
}

}  // namespace tessaline
