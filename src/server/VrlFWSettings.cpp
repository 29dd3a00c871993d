/*
 * Loads the settings on first use and keeps them for the whole program, with defaults where
 * nothing could be loaded.
 */
#include "server/VrlFWSettings.h"

#include "engine/assets/Settings.h"

namespace tessaline::VorlanFW {

VrlFWSettings& VrlFWSettings::Instance() {
    if (!NullableInstance()) instance = std::make_unique<VrlFWSettings>();
    return *instance;
}

VrlFWSettings* VrlFWSettings::NullableInstance() {
    // A load that gives nothing leaves `instance` empty, so the next call tries again, unless
    // Instance has stored the defaults by then.
    if (!instance) instance = LoadSettings<VrlFWSettings>("VrlFWSettings");
    return instance.get();
}

void VrlFWSettings::Describe(Fields& fields) {
    fields("开发服服务器域名", 开发服服务器域名);
    fields("开发服服务器名称", 开发服服务器名称);
    fields("正式服服务器域名", 正式服服务器域名);
    fields("正式服服务器名称", 正式服服务器名称);
    fields("网络模块默认超时秒数", 网络模块默认超时秒数);
    fields.Secret("Key", Key);
    fields("LoginCheck", LoginCheck);
    fields("SdkHost", SdkHost);
    fields("FirstProbeSite", FirstProbeSite);
    fields("SecondProbeSite", SecondProbeSite);
}

}  // namespace tessaline::VorlanFW
