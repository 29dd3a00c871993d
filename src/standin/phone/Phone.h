#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/phone/Answers.h"

namespace tessaline {
class Engine;
}

namespace tessaline::standin {

namespace phone {
class Handset;
}

/// Stands in for the phone's Java side: the SDK, the activity and the locale. The game reaches it only through the Java
/// bridge; what is public here is for tests, on any thread.
///
/// Listeners are called on the phone's own thread, from the next frame on. What it shows is on the canvas "Phone":
/// "Banner", "InterstitialAd", "OpenAd", "RewardedAd", "OfferWall", and "Payment" with "ConfirmBtn" and "CancelBtn".
/// While any but the banner is on show, the game is paused.
class Phone {
public:
    explicit Phone(Engine& engine);
    Phone(const Phone&) = delete;
    /// Joins the thread, so destroy it before the engine. Calls that come later are still taken, but not answered.
    ~Phone();

    /// `phone.ChangeAnswers([](Answers& answers) { answers.interstitialReady = false; })`
    void ChangeAnswers(const std::function<void(Answers&)>& change);
    Answers GetAnswers() const;

    /// The calls of one method, or of all, oldest first: "Event(CUSTOM, OpenGame, 1)", "GuestLogin(listener)".
    std::vector<std::string> Calls(std::string_view method = {}) const;

private:
    phone::Handset& handset_;
};

}  // namespace tessaline::standin
