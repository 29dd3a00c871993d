/*
 * Shows banners, ads and payments on a canvas above the game. Public calls become jobs that
 * OnMainThread queues under the lock and CatchUp runs on the main thread, so the scene and the two
 * request queues need no lock of their own. A request stays at the front of its queue while its
 * panel is open; the panel's onClosed leads to Finish, which removes it and moves on.
 */
#include "standin/phone/Overlay.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Wakeup.h"
#include "engine/ui/Text.h"
#include "standin/phone/Panel.h"

namespace tessaline::standin::phone {
namespace {

constexpr float kUnitsPerPoint = 2.5f;
/// The game keeps this much free for a banner, so it stays inside whatever was asked for.
const Vec2 kBannerRoom{1080, 160};
const Vec2 kSmallestBanner{600, 100};

// A banner of 320 by 50 points becomes 800 by 125 units, leaving 280 by 35 spare. Its offset is
// then held within 140 to either side and 35 from the edge, so it can't leave the banner's room.
Placement PlaceBanner(const BannerSpot& spot) {
    const Vec2 size = glm::clamp(spot.size * kUnitsPerPoint, kSmallestBanner, kBannerRoom);
    const Vec2 spare = kBannerRoom - size;
    const Vec2 offset = glm::clamp(spot.offset * kUnitsPerPoint, Vec2{-spare.x / 2, 0}, Vec2{spare.x / 2, spare.y});
    const Vec2 edge{0.5f, spot.atBottom ? 0 : 1};
    return {.anchorMin = edge,
            .anchorMax = edge,
            .pivot = edge,
            .position = {offset.x, spot.atBottom ? offset.y : -offset.y, 0},
            .size = size};
}

}  // namespace

void Overlay::ShowBanner(const BannerSpot& spot) {
    OnMainThread([this, spot] {
        if (!banner_) banner_ = Open("Banner", "Banners");
        banner_->SetPlacement(PlaceBanner(spot));
    });
}

void Overlay::ClearBanner() {
    OnMainThread([this] {
        if (banner_) banner_->Destroy();
    });
}

void Overlay::CatchUp() {
    std::unique_lock guard(lock_);
    // Taken out in one go and run unlocked, since a job may call OnMainThread, which needs the
    // same lock. After Stop the jobs are still taken, but dropped.
    const auto jobs = std::exchange(jobs_, {});
    guard.unlock();
    if (stopped_) return;
    for (const auto& job : jobs) Guarded(job);
}

void Overlay::Stop() {
    stopped_ = true;
}

void Overlay::OnMainThread(std::function<void()> job) {
    {
        const std::lock_guard guard(lock_);
        jobs_.push_back(std::move(job));
    }
    // On the main thread this also runs what other threads queued earlier, which keeps the order
    // of requests. The lock must be released by now, because CatchUp takes it.
    std::this_thread::get_id() == mainThread_ ? CatchUp() : Wakeup::Wake();
}

void Overlay::Enqueue(Queue& queue, Request request) {
    OnMainThread([this, &queue, request = std::move(request)] {
        queue.requests.push_back(request);
        if (queue.requests.size() == 1) ShowFirst(queue);
        // Comes after ShowFirst, which may already have removed a request whose panel failed to
        // open.
        UpdateCover();
    });
}

void Overlay::ShowFirst(Queue& queue) {
    const Request& request = queue.requests.front();
    try {
        SceneObject& panel = Open(request.panel, queue.layer);
        panel.GetComponent<Panel>()->onClosed.Add([this, &queue](bool accepted) { Finish(queue, accepted); });
        if (const auto detail = panel.Find("Card/Detail")) detail->GetComponent<Text>()->SetText(request.detail);
    } catch (const std::runtime_error& error) {
        Log::Error("Phone: cannot show " + request.panel + ": " + error.what());
        Finish(queue, false);
    }
}

void Overlay::Finish(Queue& queue, bool accepted) {
    // Moved out first, because pop_front destroys the request that holds it.
    const auto onClosed = std::move(queue.requests.front().onClosed);
    queue.requests.pop_front();
    UpdateCover();  // The game goes on before it hears how the panel closed.
    if (onClosed) onClosed(accepted);
    if (!queue.requests.empty()) ShowFirst(queue);
}

void Overlay::UpdateCover() {
    // Counts waiting requests too, so the game stays paused between two queued ads.
    Scene::Current().SetCovered(!ads_.requests.empty() || !payments_.requests.empty());
}

SceneObject& Overlay::Open(const std::string& name, const char* layer) {
    if (!canvas_) {
        canvas_ = Instantiate("Prefabs/StandIn/Phone");
        // Keeps the canvas, and the panels beneath it, when the game loads another scene.
        canvas_->survivesSceneLoads = true;
    }
    return Instantiate("Prefabs/StandIn/" + name, canvas_->At(layer));
}

}  // namespace tessaline::standin::phone
