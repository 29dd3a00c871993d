#include "engine/java/JavaClass.h"
#include "engine/platform/Application.h"
#include "server/Network.h"

namespace tessaline::VorlanFW {
namespace {

std::string OrEmpty(std::string (*ask)()) {
    try {
        return ask();
    } catch (const std::exception&) {
        return "";
    }
}

void View(const std::string& address, const std::string& inPackage) {
    const JavaClass intentClass("android.content.Intent");
    const JavaObject intent = intentClass.New();
    intent.Call("setAction", intentClass.GetStatic<std::string>("ACTION_VIEW"));
    intent.Call("setData", JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", address));
    intent.Call("setPackage", inPackage);
    CurrentActivity().Call("startActivity", intent);
}

}  // namespace

void Network::JumpToAppStore() {
    RateToOther(Application::Identifier(), kStoreApp);
}

void Network::JumpToUpdate() const {
    if (!storeid.empty()) RateToOther(storeid, kStoreApp);
}

void Network::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    const std::string page = "market://details?id=" + appPkg;
    try {
        View(page, marketPkg);
    } catch (const std::exception&) {
        Application::OpenUrl(page);
    }
}

std::string Network::GetApkInfo() {
    return OrEmpty(
        [] { return CurrentActivity().Call<JavaObject>("getApplicationInfo").Get<std::string>("sourceDir"); });
}

std::string Network::GetLocale() {
    return OrEmpty([] { return ConfiguredLocale(CurrentActivity()).Call<std::string>("getCountry"); });
}

}  // namespace tessaline::VorlanFW
