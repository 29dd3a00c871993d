/*
 * Fetches this run's client from the engine and reads its timeout and signing key afresh at each
 * call.
 */
#include "sdk/Http.h"

#include "engine/Engine.h"
#include "sdk/Config.h"

namespace tessaline::VorlanSDK {

Http& Http::instance() {
    return Engine::Local<Http>();
}

int Http::Timeout() const {
    return VorlanSettings::Instance().网络模块默认超时秒数;
}

std::string Http::SigningKey() const {
    return Config::Key();
}

}  // namespace tessaline::VorlanSDK
