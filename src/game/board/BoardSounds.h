#pragma once

#include "framework/audio/AudioManager.h"

namespace tessaline {

struct BoardSound {
    const char* clip;
    /// A sound cuts off the one before it on its channel.
    int channel;
};

inline constexpr BoardSound kLandSound{"land", 3};
inline constexpr BoardSound kLevelUpSound{"消除", 3};
inline constexpr BoardSound kRecordSound{"新纪录", 4};
inline constexpr BoardSound kGameOverSound{"win", 5};

inline void Play(BoardSound sound) {
    AudioManager::Instance->PlayAudioByResources(sound.clip, false, sound.channel);
}

}  // namespace tessaline
