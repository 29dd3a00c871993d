/*
 * Wires both buttons to one network check and differs only in how the pop-up goes: one dismisses
 * it, the other destroys it.
 */
#include "framework/screens/UINoNetwork.h"

#include "framework/audio/AudioManager.h"
#include "framework/screens/UIManager.h"

namespace tessaline {

void UINoNetwork::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("closeBtn", closeBtn);
    fields("tryAgainBtn", tryAgainBtn);
}

void UINoNetwork::OnFirstFrame() {
    tryAgainBtn->onClick.Add(*this, [this] {
        PlayClickSound();
        if (TryToLeave()) Dismiss();
    });
    closeBtn->onClick.Add(*this, [this] {
        PlayClickSound();
        if (TryToLeave()) UIManager::Instance()->DestroyUI(*this);
    });
}

bool UINoNetwork::TryToLeave() {
    // Taken out first, so a second click cannot run it again and it outlives this pop-up when
    // handed to the next.
    auto pending = std::exchange(callBack, nullptr);
    if (UIManager::CheckNetWork()) {
        if (pending) pending();
        // The action may itself have destroyed this pop-up, which must then not be closed again.
        return !IsDestroyed();
    }
    UIManager::Instance()->DestroyUI(*this);
    UIManager::Instance()->OpenUINoNetwork(std::move(pending));
    return false;
}

}  // namespace tessaline
