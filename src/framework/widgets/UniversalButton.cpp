/*
 * Hooks one click sound into the button's onClick on creation, so each firing of the event plays
 * it.
 */
#include "framework/widgets/UniversalButton.h"

#include "framework/audio/AudioManager.h"

namespace tessaline {
namespace {

constexpr int kChannel = 1;

void PlayClick() {
    AudioManager::Instance->PlayAudioByResources("UniversalBtnClick", false, kChannel);
}

}  // namespace

void UniversalButton::OnCreate() {
    onClick.Add(PlayClick);
}

}  // namespace tessaline
