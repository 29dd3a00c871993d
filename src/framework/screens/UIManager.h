#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

class UITips;
namespace VorlanFW {
class Network;
}

/// Starts the game, pumps the event bus every frame, and makes, shows and destroys the screens. Full screens are made
/// under its own object and pop-ups under `popUI`, as OpenUI is asked; a screen whose template names a layer of its
/// own, as the toast's names "Tips", goes there, `tipsUI` being above them all. Within a layer the screen opened last
/// is in front.
class UIManager : public Component {
public:
    /// None in a scene without one.
    static Handle<UIManager> Instance();

    void Describe(Fields& fields) override;

    // Screens

    /// Makes the screen from its template unless it is registered, shows it and brings it to the front. `callback`
    /// goes to its UICallBack, if it has one. Throws std::runtime_error when there is no such screen.
    void OpenUI(const std::string& name, std::function<void()> callback, bool isPopUI);
    void OpenUI(const std::string& name, bool isPopUI) { OpenUI(name, nullptr, isPopUI); }
    /// At once, without the close animation. A screen that is only hidden stays registered.
    void CloseUI(const std::string& name, bool isDestory);
    void CloseAllUI();
    void CloseAllUIWithOut(const Handle<UIBase>& uiBase);
    void DestroyUI(const std::string& uiName) { CloseUI(uiName, true); }
    void DestroyUI(UIBase& uiBase);

    /// A component of a registered screen, or none.
    template <class T>
    Handle<T> GetUI(const std::string& uiName) const {
        const Handle<UIBase> screen = Registered(uiName);
        return screen ? screen->GetComponent<T>() : nullptr;
    }
    /// Opens the screen first.
    template <class T>
    Handle<T> GetUI(const std::string& name, bool isPopUI) {
        OpenUI(name, isPopUI);
        return GetUI<T>(name);
    }
    /// Registered, whether shown or hidden.
    bool GetUIIsOpened(const std::string& name) const { return static_cast<bool>(Registered(name)); }
    bool GetUIActive(const std::string& name) const;

    /// Switches all pointer input of the canvas on or off.
    void ConTrollerScreenClick(bool isCanClick) { graphicRaycaster->SetEnabled(isCanClick); }

    // Level screens

    /// Empty for a level that the table lacks.
    static std::string GetUILevelName(double level);
    /// Destroys the last level's screen and this level's.
    void DestroyLevelUI(double level);
    static int GetCurLevelConfigCount();

    // Notices

    /// A toast above every screen, which begins to fade after `staryTime` seconds of being seen.
    void ShowTips(const std::string& tips, float staryTime);
    /// Flashes the wrong-move marker at a world position.
    void GetImgWrong(Vec3 target);

    /// Whether the device is online.
    static bool CheckNetWork();
    /// `callback` runs when the player leaves the pop-up, which is only possible online.
    void OpenUINoNetwork(std::function<void()> callback);
    /// Opens the no-network pop-up if the device is offline.
    void GetNoNetwork();
    /// The same with a line in the log, for when the focus comes back.
    void CheckNetWorkIsConnect();

    // Start-up

    /// What the manager does before its first frame: loads the player model and applies its settings. It runs once, and
    /// GameManager calls it too, since the engine may run its first frame before this one.
    void StartUp();

    /// The SDK's start-up answer, on the SDK's thread.
    static void Result(const std::string& adid, bool is_organic, const std::string& adNetwork,
                       const std::string& adgroup);
    static std::string GetMacAddress() { return {}; }

    // The game server. Each step of the login chain runs the ones after it, and `callback` hears once whether they all
    // succeeded.

    using Outcome = std::function<void(bool)>;

    /// With the player model's account, which is registered if need be. Never answers when the password is empty.
    void Login(Outcome callback);
    void LoginServer(Outcome callback);
    /// Takes over the cloud save unless the local model has the higher lifetime score; uploads the model if there is
    /// none.
    void LoadData(Outcome callback);
    /// Uploads the player model.
    void SaveData();
    /// Sets the client's clock, and then uploads the player model.
    void GetSeverTime();
    /// The server's Unix time, or 0 with a failure.
    void GetSeverTimeNow(std::function<void(std::int64_t)> callBack);
    /// The seconds left of the server's week. No answer with a failure.
    void GetWeekEnd(std::function<void(std::int64_t)> callback);

    // Probes of two public sites, which answer whether the internet is within reach

    /// The first site and, failing that, the second.
    void CheckInternetConnectState(Outcome stateCallback);
    /// The first site. A later call takes over the answer of one that is still under way.
    void CheckInternetConnection(Outcome iaction);
    /// The same for the second site.
    void CheckInternetConnectionBD(Outcome iaction);
    /// Both at once, through the game-server client.
    void CheckInternetConnectionState(Outcome callback);

    /// The game-server client, from the first frame on.
    VorlanFW::Network* network = nullptr;
    Handle<SceneObject> popUI;
    /// Drawn above the pop-ups, so that no screen can hide the toast, whenever it opens.
    Handle<SceneObject> tipsUI;
    Handle<CanvasScaler> mainCanvas;
    Vec2 rectSize{0};
    Handle<Image> imgWrong;
    Handle<SceneObject> supriteLevel;
    /// Unix seconds. The ad gates renew the start after every ad.
    std::int64_t levelStartTime = Time::UnixSeconds();
    std::int64_t levelEndTime = Time::UnixSeconds();
    int curLevelFaultsTimes = 0;
    std::string LastLevelName;
    bool FirstLoginIntoGame = true;
    float ScreenWidth = 0, ScreenHeight = 0;
    /// The toast stores itself here as it starts. The manager finds it by its name, as it finds every screen.
    Handle<UITips> uiTips;
    Handle<HitTester> graphicRaycaster;
    double StarTime = 0;
    float timeCD = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// While the event bus holds work for the main thread.
    double NextFrameIn() const override;
    void OnFocus(bool focused) override;
    /// The game is out of sight, in a minimised window or beneath the phone's ads and payments, or back.
    void OnPause(bool paused) override;

private:
    class LoginChain;

    /// `network`, which this sets if need be.
    VorlanFW::Network& Client();
    Handle<UIBase> Registered(const std::string& name) const;
    /// Under the layer that the template names, or else where `isPopUI` says.
    Handle<UIBase> Make(const std::string& name, bool isPopUI);

    static inline Handle<UIManager> _instance;
    bool startedUp_ = false;
    bool paused_ = false;
    std::map<std::string, Handle<UIBase>> uis;
    Outcome action, actionBd;
    Color fadeColor = kWhite.WithAlpha(0);
    Tween tweenerWrong;
};

}  // namespace tessaline
