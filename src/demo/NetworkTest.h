#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace tessaline {

namespace VorlanFW {
class Network;
}

/// Drives the game-server client by buttons, and logs what comes back. The useful order is the account login, the
/// server list, the server login and the server time, and then the rest. A new account needs the login twice: the first
/// only registers it, which gives it no server code yet.
///
/// Any control may be left unassigned. An answer that comes after the scene has gone is still logged, but its chain
/// ends where it would read an input field.
class NetworkTest : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fetches what the data folder still lacks of `Url`.
    void OnClickStartDownload();
    /// Pauses all downloads, or ends the pause and goes on with `Url`.
    void OnClickStop();
    /// Fills the next image of `imgList`, if one is left.
    void ShowImage(Asset<Sprite> sp);
    static void CallBack();

    Handle<Slider> ProgressBar;
    Handle<Text> SliderValue;
    Handle<Button> startBtn, pauseBtn;
    std::string Url = "http://live.vorlan.localhost/files/sample.bin";
    Handle<Button> loginBtn, regBtn, serlistBtn, btnlogser, btnNickname, btnGetTime, btnuploadpm, btngetpm;
    Handle<Button> btnappstore, btncheckversion, btnGetMail, btnLibaoCard, btngetexcel, btngethuodong;
    Handle<Button> btndownloadab, btngetlevel;
    Handle<InputField> userField, pwdField, inNickname, inLibaoCard;
    Handle<SceneObject> ImgGrid;
    /// The images under `ImgGrid` join it before the first frame.
    std::vector<Handle<Image>> imgList;

protected:
    void OnFirstFrame() override;

private:
    static constexpr const char* kUpdateTable = "updatetest";

    void BindButtons();

    void LogIn();
    void RegisterAndLogIn() const;
    void EnterServer() const;
    void LoadOrCreateSave();
    void CreateSave();
    void UploadScores() const;
    void FetchLeaderboards() const;
    void FetchMail() const;

    void DownloadBundles();
    void ShowProgress(std::int64_t received, std::int64_t total) const;
    void ShowPauseCaption() const;

    bool _isStop = false;
    int imgIndex = 0;
    VorlanFW::Network* net = nullptr;
};

}  // namespace tessaline
