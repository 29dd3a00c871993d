/*
 * Finds out whether the internet is within reach by requesting two sites named in the settings.
 * The single probes run as routines and keep their caller's callback in `action` or `actionBd`;
 * CheckInternetConnectState runs them in turn, and CheckInternetConnectionState sends both
 * requests at once through the game-server client.
 */
#include "framework/screens/UIManager.h"

#include "engine/web/Hosts.h"
#include "engine/web/Transfer.h"
#include "server/Network.h"
#include "server/VrlFWSettings.h"

namespace tessaline {
namespace {

constexpr double kProbeTimeout = 2;

std::string FirstSite() {
    return RootOf(VorlanFW::VrlFWSettings::Instance().FirstProbeSite);
}

std::string SecondSite() {
    return RootOf(VorlanFW::VrlFWSettings::Instance().SecondProbeSite);
}

/// Answers whoever is `pending` when the reply comes.
Routine Probe(std::string url, const UIManager::Outcome& pending) {
    const Transfer get({.url = std::move(url), .timeout = kProbeTimeout});
    co_await Until([&get] { return get.IsDone(); });
    const bool online = get.Error().empty() && get.Status() == 200;
    if (const UIManager::Outcome answer = pending) answer(online);  // A copy: it may start the next probe.
}

}  // namespace

void UIManager::CheckInternetConnection(Outcome iaction) {
    action = std::move(iaction);
    // The routine refers to the field itself, not to a copy, so if two calls overlap, both replies
    // go to the later callback.
    StartRoutine(Probe(FirstSite(), action));
}

void UIManager::CheckInternetConnectionBD(Outcome iaction) {
    actionBd = std::move(iaction);
    StartRoutine(Probe(SecondSite(), actionBd));
}

void UIManager::CheckInternetConnectState(Outcome stateCallback) {
    CheckInternetConnection([this, stateCallback = std::move(stateCallback)](bool online) {
        // The second probe starts after the first has failed, so with both timing out the answer
        // takes about 4 seconds.
        if (!online) return CheckInternetConnectionBD(stateCallback);
        if (stateCallback) stateCallback(true);
    });
}

void UIManager::CheckInternetConnectionState(Outcome callback) {
    struct Race {
        Outcome pending;
        int failures = 0;
    };
    const auto answer = [race = std::make_shared<Race>(std::move(callback))](bool ok, const std::string&) {
        // A success answers at once, a failure only as the second one. Failure then success gives
        // a single true; after success, `pending` is empty and the other reply is ignored.
        if ((ok || ++race->failures == 2) && race->pending) std::exchange(race->pending, nullptr)(ok);
    };
    for (const std::string& site : {FirstSite(), SecondSite()}) Client().Post(site, {}, answer);
}

}  // namespace tessaline
