#include <fmt/core.h>

#include <cmath>

#include "demo/NetworkTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "framework/assets/ABManager.h"
#include "server/Network.h"

namespace tessaline {

using VorlanFW::Network;

void NetworkTest::OnClickStartDownload() {
    const std::string fileName = Url.substr(Url.rfind('/') + 1);  // Without a slash, npos + 1 is 0.
    const auto progress = [self = HandleTo(this)](std::int64_t received, std::int64_t total) {
        Log::Info(fmt::format("已接收数据: {}", received));
        if (self) self->ShowProgress(received, total);
    };
    net->DownloadFile(Url, Application::DataFolder() / fileName, progress);
}

void NetworkTest::OnClickStop() {
    net->Pause = !net->Pause;
    ShowPauseCaption();
    Log::Info(net->Pause ? "暂停下载" : "继续下载");
    if (!net->Pause) OnClickStartDownload();
}

/// It names what the next press will do.
void NetworkTest::ShowPauseCaption() const {
    if (!pauseBtn) return;
    const auto texts = pauseBtn->Object().GetComponentsInChildren<Text>();
    if (!texts.empty()) texts.front()->SetText(net->Pause ? "继续下载" : "暂停下载");
}

void NetworkTest::DownloadBundles() {
    net->CheckUpdate(kUpdateTable, [client = net, self = HandleTo(this)](bool ok, const auto& list) {
        if (!ok) return;
        client->DownloadUpdate(list, [self, list](const Network::DownloadData& report) {
            if (report.Total == 0) {
                for (const Network::UpdateList& entry : list) ABManager::LoadAssetBundle(entry.abname);
                Log::Info("全部下载完毕");
            } else if (report.Downloaded >= report.Total) {
                Log::Info(report.ABName + " 下载完毕");
            } else {
                if (self) self->ShowProgress(report.Downloaded, report.Total);
                Log::Info(fmt::format("下载中: {}  {}/{}", report.ABName, report.Downloaded, report.Total));
            }
        });
    });
}

void NetworkTest::ShowProgress(std::int64_t received, std::int64_t total) const {
    const float fraction = total == 0 ? 1 : static_cast<float>(received) / static_cast<float>(total);
    if (ProgressBar) ProgressBar->SetValue(fraction);
    if (SliderValue) SliderValue->SetText(fmt::format("{:.0f}%", std::floor(fraction * 100)));
}

void NetworkTest::ShowImage(Asset<Sprite> sp) {
    if (imgIndex < std::ssize(imgList)) imgList[imgIndex++]->SetSprite(std::move(sp));
}

void NetworkTest::CallBack() {
    Log::Info("下载完成");
}

}  // namespace tessaline
