/*
 * Shows the player's notices: the toast, the wrong-move marker and the no-network pop-up. The
 * toast and the pop-up are registered screens, opened through GetUI, while the marker is a single
 * object made on first use and then reused. ShowTips and OnPause share `paused_`, so that a toast
 * waits while the game is out of sight.
 */
#include "framework/screens/UIManager.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataPath.h"
#include "framework/screens/UIName.h"
#include "framework/screens/UINoNetwork.h"
#include "framework/screens/UITips.h"

namespace tessaline {

void UIManager::ShowTips(const std::string& tips, float staryTime) {
    const Handle<UITips> toast = GetUI<UITips>(UIName::UITips, false);
    toast->SetTips(tips, staryTime);
    // OnPause acts on a change alone, so a toast opened during a pause must be held here; the
    // return then starts it over.
    if (paused_) toast->Hold();
}

void UIManager::OnPause(bool paused) {
    // Out of sight, the toast must not run out: it waits, and starts over once the game is seen again.
    if (std::exchange(paused_, paused) == paused) return;
    const Handle<UITips> toast = GetUI<UITips>(UIName::UITips);
    // A toast that has been hidden is still registered, so being found does not mean being seen.
    if (!toast || !toast->Object().IsActive()) return;
    paused ? toast->Hold() : toast->StartOver();
}

void UIManager::GetImgWrong(Vec3 target) {
    constexpr float kFadeSeconds = 0.5f, kStaySeconds = 1;
    AudioManager::Instance->PlayAudioByResources("OperationFailed", false, 1);
    if (!imgWrong) imgWrong = Instantiate(DataPath::imgWrong, popUI).GetComponent<Image>();
    ++curLevelFaultsTimes;

    SceneObject& marker = imgWrong->Object();
    // A sequence still running from the last mistake would go on fading the marker and hide it in
    // the middle of the new flash.
    tweenerWrong.Kill();
    marker.SetPosition(target);
    imgWrong->SetColor(fadeColor);
    marker.SetActive(true);
    // Half a second in, one second of waiting and half a second out: the marker is hidden after 2
    // seconds.
    tweenerWrong = Sequence(marker)
                       .Append(Fade(*imgWrong, 1, kFadeSeconds))
                       .Append(Fade(*imgWrong, 0, kFadeSeconds).SetDelay(kStaySeconds))
                       .OnComplete([&marker] { marker.SetActive(false); });
}

bool UIManager::CheckNetWork() {
    return Application::GetReachability() != Reachability::None;
}

void UIManager::OpenUINoNetwork(std::function<void()> callback) {
    GetUI<UINoNetwork>(UIName::UINoNetWork, true)->SetCallback(std::move(callback));
}

void UIManager::GetNoNetwork() {
    // Leaving the pop-up checks again, so it returns for as long as the device is offline.
    if (!CheckNetWork()) OpenUINoNetwork([] { Instance()->GetNoNetwork(); });
}

void UIManager::CheckNetWorkIsConnect() {
    if (CheckNetWork()) return Log::Info("当前网络已连接");
    Log::Info("检测网络");
    OpenUINoNetwork([] { Log::Info("递归"); });
}

}  // namespace tessaline
