/*
 * Collects a star rating and acts on it. Creation gathers the star buttons and their lit images,
 * the first frame attaches the clicks, and GetStars keeps the images, the confirm button and the
 * stored number in step. Confirm reports that number and picks the follow-up.
 */
#include "game/screens/UIRate.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "sdk/SDKCustomEventName.h"
#include "sdk/VorlanApp.h"

namespace tessaline {

using namespace VorlanSDK;

namespace {

constexpr int kTopRating = 5;

std::string RateEventName() {
    constexpr std::string_view kLevelMark = "%l";
    std::string name = SDKCustomEventName::Rate;
    // On level 12 the mark "%l" becomes "12". The event name must contain the mark: without it,
    // find gives npos and replace throws std::out_of_range.
    return name.replace(name.find(kLevelMark), kLevelMark.size(), fmt::format("{}", DataMgr::curLevel));
}

}  // namespace

void UIRate::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("trsBtnStarsGrid", trsBtnStarsGrid);
    fields("btnOk", btnOk);
}

void UIRate::OnCreateUI() {
    for (const auto& star : trsBtnStarsGrid->Children()) {
        // Both lists grow together, so one index means the same star in each.
        btnStars.push_back(star->GetComponent<Button>());
        imgStars.push_back(star->Child(0).GetComponent<Image>());
    }
}

void UIRate::OnFirstFrame() {
    for (int i = 0; i < std::ssize(btnStars); ++i) {
        // The copy of i stays with its star: the third has i = 2 and calls GetStars(3), which
        // lights images 0, 1 and 2.
        btnStars[i]->onClick.Add(*this, [this, i] {
            PlayClickSound();
            GetStars(i + 1);
        });
    }
    btnOk->onClick.Add(*this, [this] { Confirm(); });
}

void UIRate::GetStars(int index) {
    for (int i = 0; i < std::ssize(imgStars); ++i) imgStars[i]->Object().SetActive(i < index);
    btnOk->SetInteractable(index > 0);
    num = index;
}

void UIRate::Confirm() {
    PlayClickSound();
    const std::string eventName = RateEventName();
    Log::Info(eventName);
    VorlanApp::CustomEvent(eventName, std::to_string(num));
    if (num == kTopRating) {
        VorlanApp::CustomEvent("RateFiveStar", DataMgr::Chanel());
        VorlanApp::AppReview();
    } else if (num < kTopRating) {
        UIManager::Instance()->OpenUI(UIName::UIFeedback, true);
    }
    // Set for every confirmed rating, whether five stars or fewer.
    DataMgr::playerData->isAppReviewed = true;
    DataMgr::SavaPlayerData();
    Dismiss();
}

}  // namespace tessaline
