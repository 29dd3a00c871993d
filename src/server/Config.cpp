/*
 * Builds host addresses by putting a prefix before the site name and passing the result to RootOf.
 */
#include "server/Config.h"

#include "engine/platform/Application.h"
#include "engine/web/Hosts.h"
#include "server/VrlFWSettings.h"

namespace tessaline::VorlanFW {
namespace {

// A server name "a" and a domain "b.c" give "a.b.c", which onlineUrl turns into "api.a.b.c".
std::string Site() {
    const VrlFWSettings& settings = VrlFWSettings::Instance();
    return settings.正式服服务器名称 + "." + settings.正式服服务器域名;
}

}  // namespace

std::string Config::Key() {
    return VrlFWSettings::Instance().Key;
}

std::string Config::onlineUrl() {
    return RootOf("api." + Site());
}

std::string Config::mainUrl() {
    return RootOf("member." + Site());
}

std::string Config::serverUrl() {
    return RootOf("s1." + Site());
}

std::string Config::orderUrl() {
    return RootOf(Site());
}

std::string Config::staticUrl() {
    return orderUrl() + "uploadfiles/" + Application::Identifier() + "/";
}

// SdkHost is a setting of its own, so a change of the site does not move this address.
std::string Config::sdkUrl() {
    return RootOf(VrlFWSettings::Instance().SdkHost) + "api/gameinit.php?act=init";
}

std::string Config::gamelevelurl() {
    return RootOf(VrlFWSettings::Instance().SdkHost) + "api/level.php?act=getpass";
}

}  // namespace tessaline::VorlanFW
