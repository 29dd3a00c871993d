/*
 * Drops the activity kept from an earlier run and registers the language component by name.
 */
#include "localization/Install.h"

#include "engine/Engine.h"
#include "localization/GetSystemLanguageWrapper.h"

namespace tessaline {

void InstallLocalization(Engine& engine) {
    GetSystemLanguageWrapper::Reset();
    engine.componentTypes.Add<GetSystemLanguageWrapper>("GetSystemLanguageWrapper");
}

}  // namespace tessaline
