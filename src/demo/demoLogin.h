#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

class Slider;
class Text;
namespace VorlanFW {
class Network;
}

/// Walks the whole way from the SDK's guest login to a game server, and logs each step. A step that fails starts again,
/// without limit. The steps are static because nothing stops a chain under way, not even the end of its scene.
class demoLogin : public Component {
public:
    void Describe(Fields& fields) override;

    static VorlanFW::Network& network();

    /// Begins a chain at the guest login.
    static void SdkLogin();
    void ChangeTips(const std::string& /*tips*/) {}

protected:
    void OnFirstFrame() override;

private:
    friend class LoginDemoTest;

    // The chain, in its order

    static void Result(const std::string& adid, bool is_organic, const std::string& network,
                       const std::string& adgroup);
    /// The guest's `uid` is both the account's name and its password.
    static void LoginServer(const std::string& uid);
    static void Register(const std::string& uid);
    static void GetServer();
    static void SetServer();
    static void GetData();

    // What a game's loading screen would go on with. The chain uses none of it.

    static void SetBuildData();
    static void EnterGameToMain();
    void CloseUI() { Object().SetActive(false); }
    static std::string GetMacAddress() { return ""; }
    void SetServerData() {}
    void GetVersion() {}

    Handle<Slider> progress;
    float timer = 5;
    Handle<Text> txtTips, txtVersion;
};

}  // namespace tessaline
