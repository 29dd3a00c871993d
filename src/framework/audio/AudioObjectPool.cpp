/*
 * Circulates a set of copies through a queue: the constructor makes them all, GetInstance takes
 * one from the front and activates it, and ReleaseInstance deactivates it and puts it at the back.
 * GetInstance makes no new copy when the queue is empty.
 */
#include "framework/audio/AudioObjectPool.h"

#include "framework/audio/AudioManager.h"

namespace tessaline {

AudioObjectPool::AudioObjectPool(SceneObject& original, int initialSize) : prefab(original) {
    for (int i = 0; i < initialSize; ++i) AllLocateInstance();
}

SceneObject& AudioObjectPool::AllLocateInstance() {
    SceneObject& copy = prefab->Instantiate(AudioManager::Instance->Object());
    ReleaseInstance(copy);
    return copy;
}

SceneObject& AudioObjectPool::GetInstance() {
    if (pool.empty()) throw std::out_of_range("the audio pool is empty");
    SceneObject& instance = *pool.front();
    pool.pop_front();
    instance.SetActive(true);
    return instance;
}

void AudioObjectPool::ReleaseInstance(SceneObject& instance) {
    instance.SetActive(false);
    pool.emplace_back(instance);
}

}  // namespace tessaline
