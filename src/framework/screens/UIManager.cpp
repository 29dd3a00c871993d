/*
 * Keeps the screens by name in `uis`. Opening a screen makes it from its template if its name is
 * not there yet; hiding leaves the entry in place, so the same object is shown next time, while
 * destroying removes it. The lookups go through Registered, which gives none for an unknown name.
 * The map's key is also the object's name, and destroying a screen by reference depends on that.
 */
#include "framework/screens/UIManager.h"

#include <fmt/core.h>

#include "engine/assets/Template.h"
#include "engine/platform/Log.h"
#include "framework/data/DataPath.h"
#include "framework/screens/UICallBack.h"
#include "framework/util/SceneSingleton.h"
#include "tables/LevelConfig.h"

namespace tessaline {

Handle<UIManager> UIManager::Instance() {
    return SceneSingleton(_instance);
}

void UIManager::Describe(Fields& fields) {
    fields("popUI", popUI);
    fields("tipsUI", tipsUI);
    fields("mainCanvas", mainCanvas);
    fields("rectSize", rectSize);
    fields("supriteLevel", supriteLevel);
    fields("graphicRaycaster", graphicRaycaster);
}

Handle<UIBase> UIManager::Registered(const std::string& name) const {
    const auto found = uis.find(name);
    return found == uis.end() ? nullptr : found->second;
}

Handle<UIBase> UIManager::Make(const std::string& name, bool isPopUI) {
    const std::string path = DataPath::UIPath + name;
    const auto original = Resources::Load<Template>(path);
    if (!original) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    // The template itself is examined before anything is instantiated: its `layer` picks the
    // parent, and a template without a screen throws with no object left behind.
    const UIBase* screen = original->Root().FirstComponent<UIBase>();
    if (!screen) throw std::runtime_error(fmt::format("the template \"{}\" is not a screen", name));
    // The template's own layer wins over `isPopUI`, which decides just for the others.
    SceneObject& layer = screen->layer == UILayer::Tips ? *tipsUI : isPopUI ? *popUI : Object();
    SceneObject& object = original->Root().Instantiate(layer);
    // DestroyUI looks a screen up by this name, so it has to equal the key in `uis`.
    object.name = name;
    return uis[name] = object.GetComponent<UIBase>();
}

void UIManager::OpenUI(const std::string& name, std::function<void()> callback, bool isPopUI) {
    Handle<UIBase> screen = Registered(name);
    // `isPopUI` counts only here: a screen that is already registered stays in the layer it was
    // made in.
    if (!screen) screen = Make(name, isPopUI);
    SceneObject& object = screen->Object();
    // Opening without a callback leaves the one from an earlier opening in force.
    if (const auto relay = object.GetComponent<UICallBack>(); relay && callback) relay->callback = std::move(callback);
    object.SetActive(true);
    object.BringToFront();
}

void UIManager::CloseUI(const std::string& name, bool isDestory) {
    const Handle<UIBase> screen = Registered(name);
    if (!screen) return;
    if (!isDestory) return screen->Object().SetActive(false);
    // Unregistered first, so from here on the name is free and OpenUI would make a new screen
    // under it.
    uis.erase(name);
    screen->Object().Destroy();
}

void UIManager::CloseAllUI() {
    CloseAllUIWithOut(nullptr);
    Log::Info("关闭所有UI");
}

void UIManager::CloseAllUIWithOut(const Handle<UIBase>& uiBase) {
    const auto screens = uis;  // A screen may open or destroy others as it closes.
    // Closing goes by name through the live registry, so a screen that another one destroyed in
    // the meantime is passed over.
    for (const auto& [name, screen] : screens)
        if (screen != uiBase) CloseUI(name, false);
}

void UIManager::DestroyUI(UIBase& uiBase) {
    SceneObject& object = uiBase.Object();
    Registered(object.name) ? DestroyUI(object.name) : object.Destroy();
}

bool UIManager::GetUIActive(const std::string& name) const {
    const Handle<UIBase> screen = Registered(name);
    return screen && screen->Object().IsActive();
}

std::string UIManager::GetUILevelName(double level) {
    const auto row = LevelConfig::list().find(level);
    return row == LevelConfig::list().end() ? "" : fmt::format("{}{}", DataPath::UILevel, row->second.LevelFemale);
}

void UIManager::DestroyLevelUI(double level) {
    // CloseUI ignores a name that is not registered, so the two names may be equal or their
    // screens long gone.
    DestroyUI(LastLevelName);
    DestroyUI(GetUILevelName(level));
}

int UIManager::GetCurLevelConfigCount() {
    return static_cast<int>(LevelConfig::list().size());
}

}  // namespace tessaline
