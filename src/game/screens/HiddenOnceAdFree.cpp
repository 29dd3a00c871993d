/*
 * Sets the object's visibility from the player's isVip flag at the first frame, and again whenever
 * the player data event is sent.
 */
#include "game/screens/HiddenOnceAdFree.h"

#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"

namespace tessaline {

void HiddenOnceAdFree::OnFirstFrame() {
    EventManager::AddEvent(EventName::OnPlayerDataChange, *this, &HiddenOnceAdFree::Refresh);
    Refresh();
}

void HiddenOnceAdFree::Refresh() {
    Object().SetActive(!DataMgr::playerData->isVip);
}

}  // namespace tessaline
