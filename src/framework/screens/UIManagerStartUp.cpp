/*
 * Starts the game and keeps the event bus moving. OnCreate asks the SDK for its start-up answer,
 * and the first frame runs StartUp, which loads the player model. Result receives the answer on
 * the SDK's thread and queues the follow-up, which OnFrame then runs on the main thread.
 */
#include "framework/screens/UIManager.h"

#include "framework/assets/ABManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "sdk/SDKCustomEventName.h"
#include "sdk/VorlanApp.h"
#include "sdk/VrlSDKInfo.h"

namespace tessaline {

using namespace VorlanSDK;

namespace {

/// The start-up answer's follow-up. It comes from the frame pump, so the player model is loaded by then.
void ShowOpenAdUnlessFirstLaunch() {
    // On the first launch the flag is true, so no ad is shown; it is saved as false, and the next
    // launch shows one.
    if (!std::exchange(DataMgr::playerData->isFirstLoading, false)) {
        VorlanApp::CustomEvent(SDKCustomEventName::ShowOpenAd, "1");
        VorlanApp::ShowOpenAd();
    }
    DataMgr::SavaPlayerData();
}

}  // namespace

void UIManager::OnCreate() {
    VorlanApp::GetInitState(SDKCallbackListener::Create(&Result));
    ABManager::LoadAssetBundle("quorlinsect");
}

void UIManager::Result(const std::string& adid, bool is_organic, const std::string& adNetwork, const std::string&) {
    {
        // These strings are shared between threads, so they are written under the queue's lock,
        // which is released before anything is queued.
        const std::lock_guard lock(EventManager::queueLock);
        GetSDKinfo::adid = GetSDKinfo::useName = GetSDKinfo::passWord = adid;
    }
    // Set before the event is queued, so that its listeners already find the attribution.
    DataMgr::SetAttribution(is_organic, ChannelName(adNetwork));
    EventManager::MainThreadDispatchEvent(EventName::IsOrganic);
    EventManager::Dispatch(ShowOpenAdUnlessFirstLaunch);
}

void UIManager::OnFirstFrame() {
    StartUp();
}

void UIManager::StartUp() {
    // The flag is raised before the work starts, so a call made from within start-up returns as
    // well.
    if (std::exchange(startedUp_, true)) return;
    DataMgr::CurPhoneCanvasPos = Screen::Size();
    ScreenWidth = Screen::kReferenceSize.x;
    ScreenHeight = Screen::kReferenceSize.y;
    rectSize = Object().Size();
    Client();

    // The lines below read the model, as do listeners of the language event, so loading comes
    // first.
    DataMgr::LoadPlayerData();
    EventManager::DispatchEvent(EventName::OnLanguageChange);
    VorlanApp::CustomEvent(SDKCustomEventName::AutoLanguage, std::to_string(DataMgr::playerData->curLanguage));
    AudioManager::Instance->PlayAllMusic();
    EventManager::DispatchEvent(EventName::OnLanguageChange);
    VorlanApp::CustomEvent(SDKCustomEventName::OpenGame, "1");
}

double UIManager::NextFrameIn() const {
    // With work queued the next frame is due at once; otherwise the manager asks for none.
    return EventManager::HasQueued() ? 0 : kNeverDue;
}

void UIManager::OnFrame() {
    EventManager::MainThreadCall();
    timeCD += Time::Delta();
    // Subtracting keeps the remainder: 0.98 plus a frame of 0.05 leaves 0.03, not 0.
    if (timeCD >= 1) timeCD -= 1;
}

void UIManager::OnFocus(bool focused) {
    if (focused) CheckNetWorkIsConnect();
}

}  // namespace tessaline
