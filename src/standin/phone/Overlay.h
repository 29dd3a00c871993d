#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace tessaline::standin::phone {

/// Where a banner goes, in the phone's own points.
struct BannerSpot {
    Vec2 size;
    bool atBottom;
    /// To the right of the middle, and away from the edge.
    Vec2 offset;
};

/// What the phone shows above the game. A request takes effect at once on the main thread, and from any other before
/// the input of the next frame. While an ad or a payment covers the game, the game is paused, as an app is beneath
/// another's screen.
class Overlay {
public:
    struct Request {
        /// A template in Prefabs/StandIn.
        std::string panel;
        /// For the panel's "Detail" text.
        std::string detail;
        /// Called once, on the main thread. A panel that cannot be shown counts as declined.
        std::function<void(bool accepted)> onClosed;
    };

    /// Ads wait for each other, and so do payments, which lie above the ads.
    void ShowAd(Request request) { Enqueue(ads_, std::move(request)); }
    void ShowPayment(Request request) { Enqueue(payments_, std::move(request)); }

    /// In place of the one before.
    void ShowBanner(const BannerSpot& spot);
    void ClearBanner();

    /// Main thread: carries out the other threads' requests.
    void CatchUp();
    /// Main thread: from now on nothing more is shown.
    void Stop();

private:
    struct Queue {
        const char* layer;
        /// The first is on show.
        std::deque<Request> requests;
    };

    void OnMainThread(std::function<void()> job);
    void Enqueue(Queue& queue, Request request);
    void ShowFirst(Queue& queue);
    void Finish(Queue& queue, bool accepted);
    /// Pauses the game while a panel is on show.
    void UpdateCover();
    SceneObject& Open(const std::string& name, const char* layer);

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex lock_;
    std::vector<std::function<void()>> jobs_;

    // The main thread's own.
    bool stopped_ = false;
    Handle<SceneObject> canvas_, banner_;
    Queue ads_{"Ads"}, payments_{"Payments"};
};

}  // namespace tessaline::standin::phone
