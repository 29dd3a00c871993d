#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"

namespace tessaline {

/// The record in the resource `name`. None when there is no such resource, and with an error line when it is faulty.
template <Record T>
std::unique_ptr<T> LoadSettings(std::string_view name) {
    try {
        if (const auto file = Resources::Load<TextAsset>(name))
            return std::make_unique<T>(FromJson<T>(file->text, Match::Known));
    } catch (const std::runtime_error& error) {
        Log::Error(std::string(name) + " is faulty: " + error.what());
    }
    return nullptr;
}

}  // namespace tessaline
