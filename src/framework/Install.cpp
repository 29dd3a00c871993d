/*
 * Puts the framework's static state in order for a run, then registers its component types with
 * the engine. The statics belong to the process and not to an engine, so they are set anew here.
 */
#include "framework/Install.h"

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "framework/assets/ABManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SaveFiles.h"
#include "framework/events/EventManager.h"
#include "framework/screens/PopUpStack.h"
#include "framework/screens/UICallBack.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UINoNetwork.h"
#include "framework/screens/UITips.h"
#include "framework/util/ObjectPool.h"
#include "framework/util/ObjectPool2.h"
#include "framework/util/ObjectPoolMgr.h"
#include "framework/widgets/Widgets.h"
#include "server/Network.h"
#include "transport/HeldSecrets.h"
#include "transport/ReservedFiles.h"

namespace tessaline {

void InstallFramework(Engine& engine) {
    DataMgr::Reset();
    DataMgr::network = &VorlanFW::Network::instance();
    // Every file the game keeps, whether or not this run writes it.
    for (const auto& kept : SaveFiles::Kept(Application::DataFolder())) ReserveFile(kept);
    // The player's data is looked up at each call and not captured, so data loaded or replaced
    // later is covered. Before there is any, the list is empty.
    HoldSecrets([]() -> std::vector<std::string> {
        if (!DataMgr::playerData) return {};
        return Fields::Of(*DataMgr::playerData).Secrets();
    });
    EventManager::Reset();
    // A static handle would otherwise carry a listener over from an earlier run.
    UIEventListener::ClickListenerHandle = nullptr;

    // The strings are the names by which templates refer to the types, so renaming a class must
    // not change its string unless the templates change too.
    ComponentTypes& types = engine.componentTypes;
    types.Add<ABManager>("ABManager");
    types.Add<AudioManager>("AudioManager");
    types.Add<IAdaptiveEvent>("IAdaptiveEvent");
    types.Add<ObjectPool>("ObjectPool");
    types.Add<ObjectPool2>("ObjectPool2");
    types.Add<ObjectPoolMgr>("ObjectPoolMgr");
    types.Add<PopUpStack>("PopUpStack");
    types.Add<UICallBack>("UICallBack");
    types.Add<UIEventListener>("UIEventListener");
    types.Add<UIManager>("UIManager");
    types.Add<UINoNetwork>("UINoNetwork");
    types.Add<UITips>("UITips");
    AddWidgets(types);
}

}  // namespace tessaline
