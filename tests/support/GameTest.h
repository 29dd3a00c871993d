#pragma once

#include "engine/platform/Files.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "support/PhoneTest.h"

namespace tessaline {

/// The game on a first launch, at its main screen, with the start-up answer taken in.
class GameTest : public PhoneTest {
protected:
    GameTest() { LaunchAs({}); }

    /// Starts over with `player` in the save file.
    void LaunchAs(const PlayerData& player) {
        ReplaceFile(dataFolder / "PlayerData.txt", ToJson(player));
        Launch();
        Frames(3);
    }

    /// Opens a pop-up and waits until it stands.
    void OpenPopUp(const std::string& name) {
        Screens().OpenUI(name, true);
        Wait(0.5);
    }

    static PlayerData& Player() { return *DataMgr::playerData; }
    PlayerData Saved() const { return DataMgr::LoadDataByBF<PlayerData>(dataFolder / "PlayerData.txt").value(); }
    static UIManager& Screens() { return *UIManager::Instance(); }
    static AudioManager& Audio() { return *AudioManager::Instance; }
    static AudioSource& Channel(int index) { return *Audio().allAudioSource.at(index); }

    /// The calls that the phone gets while `action` runs.
    std::vector<std::string> CallsDuring(const std::function<void()>& action) const {
        const std::ptrdiff_t before = std::ssize(Phone().Calls());
        action();
        const auto calls = Phone().Calls();
        return {calls.begin() + before, calls.end()};
    }
};

}  // namespace tessaline
