#pragma once

#include <memory>
#include <string>

namespace tessaline {
class Fields;
}

namespace tessaline::VorlanFW {

/// The game-server client's settings, from the resource "VrlFWSettings".
class VrlFWSettings {
public:
    /// The defaults when there is no such resource.
    static VrlFWSettings& Instance();
    /// None in place of the defaults, until Instance has made them. A faulty file is logged as an error.
    static VrlFWSettings* NullableInstance();
    static void Reset() { instance.reset(); }

    /// The signing key is listed as secret.
    void Describe(Fields& fields);

    // The domain and the name of the development servers, and of the production servers. Only the latter are used.
    std::string 开发服服务器域名 = "vorlan.localhost";
    std::string 开发服服务器名称 = "dev";
    std::string 正式服服务器域名 = "vorlan.localhost";
    std::string 正式服服务器名称 = "live";
    /// The timeout in seconds.
    int 网络模块默认超时秒数 = 8;

    /// Signs requests, replies and cache files.
    std::string Key;
    /// A login sends its MD5 as "lver".
    std::string LoginCheck;
    /// Takes the handshake and serves level data.
    std::string SdkHost = "sdk.vorlan.localhost";
    // The hosts that are asked whether the internet is within reach.
    std::string FirstProbeSite = "www.example.com";
    std::string SecondProbeSite = "www.example.org";

private:
    static inline std::unique_ptr<VrlFWSettings> instance;
};

}  // namespace tessaline::VorlanFW
