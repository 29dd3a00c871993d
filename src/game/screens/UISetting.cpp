/*
 * Moves the sound, music and vibration settings between the player data and the switches. Opening
 * sets the switches from the data; from then on each change runs its apply function, which updates
 * the data and, for sound and music, the audio manager. Nothing is written to the save until the
 * close button is clicked.
 */
#include "game/screens/UISetting.h"

#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "localization/DomainAbbreviation.h"
#include "sdk/SDKCustomEventName.h"
#include "sdk/VorlanApp.h"

namespace tessaline {

using namespace VorlanSDK;

namespace {

constexpr float kVolumeWhenOn = 0.7f;

// Child 1 is the off mark, so it shows exactly when the switch is off.
void Show(Toggle& toggle, bool on) {
    toggle.SetOn(on);
    toggle.Object().Child(1).SetActive(!on);
}

void SwitchSound(bool on) {
    AudioManager& audio = *AudioManager::Instance;
    // One assignment sets both volumes: 0.7 for on, 0 for off. No separate flag is stored, so
    // OnOpenUI reads a volume above 0 as on.
    audio.SoundVolume = DataMgr::playerData->soundVolum = on ? kVolumeWhenOn : 0;
    on ? audio.OpenAllAudio() : audio.CloseAllAudio();
}

void SwitchMusic(bool on) {
    AudioManager& audio = *AudioManager::Instance;
    audio.BgMusicVolume = DataMgr::playerData->musicVolum = on ? kVolumeWhenOn : 0;
    on ? audio.PlayBGM() : audio.StopBGM();
}

void SwitchVibration(bool on) {
    DataMgr::playerData->isVibrate = on;
}

}  // namespace

void UISetting::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("btnClose", btnClose);
    fields("toggleSound", toggleSound);
    fields("toggleMusic", toggleMusic);
    fields("toggleVibration", toggleVibration);
    // The index arrives as text, and std::stoi throws if it does not begin with a number.
    fields.Action("Change", [this](const std::string& index) { Change(std::stoi(index)); });
}

void UISetting::OnOpenUI() {
    const PlayerData& player = *DataMgr::playerData;
    Show(*toggleSound, player.soundVolum > 0);
    Show(*toggleMusic, player.musicVolum > 0);
    Show(*toggleVibration, player.isVibrate);
    OnLanguageChange();
}

// Not at creation: OnOpenUI has to set the switches before anything listens to them.
void UISetting::OnFirstFrame() {
    btnClose->onClick.Add(*this, [this] {
        PlayClickSound();
        Dismiss();
        DataMgr::SavaPlayerData();
    });
    Connect(*toggleSound, SwitchSound);
    Connect(*toggleMusic, SwitchMusic);
    Connect(*toggleVibration, SwitchVibration);
    EventManager::AddEvent(EventName::OnLanguageChange, *this, &UISetting::OnLanguageChange);
}

void UISetting::Connect(Toggle& toggle, void (*apply)(bool on)) {
    // The toggle is captured by reference, so it must live as long as this listener can be called.
    toggle.onValueChanged.Add(*this, [&toggle, apply](bool on) {
        PlayClickSound();
        apply(on);
        Show(toggle, on);
    });
}

void UISetting::Change(int index) {
    OnLanguageChange();
    // Stored before the event goes out, so that listeners find the new language in the player
    // data. Index 10, for example, is stored as 10 and reported as "JP".
    DataMgr::playerData->curLanguage = index;
    VorlanApp::CustomEvent(SDKCustomEventName::Language, ToString(static_cast<DomainAbbreviation>(index)));
    EventManager::DispatchEvent(EventName::OnLanguageChange);
}

}  // namespace tessaline
