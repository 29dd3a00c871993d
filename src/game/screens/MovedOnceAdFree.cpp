/*
 * Switches the object between two places by the isVip flag, at the first frame and on later player
 * data events.
 */
#include "game/screens/MovedOnceAdFree.h"

#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"

namespace tessaline {

void MovedOnceAdFree::OnFirstFrame() {
    // Noted before the first Refresh, which may already move the object.
    ownPosition_ = Object().AnchoredPosition();
    EventManager::AddEvent(EventName::OnPlayerDataChange, *this, &MovedOnceAdFree::Refresh);
    Refresh();
}

void MovedOnceAdFree::Refresh() {
    Object().SetAnchoredPosition(DataMgr::playerData->isVip ? position : ownPosition_);
}

}  // namespace tessaline
