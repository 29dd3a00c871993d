#include "game/board/BombItem.h"

#include "engine/physics/Contacts.h"
#include "engine/scene/Send.h"
#include "framework/data/DataMgr.h"
#include "game/board/UIGame.h"

namespace tessaline {
namespace {

bool HasBomb() {
    return DataMgr::playerData->probBombNum > 0;
}

void ShakeBoard(bool shake) {
    for (const auto& piece : UIGame::Instance()->PlacedPieces()) piece->ShakeAn(shake);
}

}  // namespace

void BombItem::OnPointerDown(const PointerEvent& event) {
    // The icon covers its button, which still has to give.
    Send(Object().Parent(), &PressHandler::OnPointerDown, event);
    if (!HasBomb()) UIGame::OfferProp(UIGame::Prop::Bomb);
}

void BombItem::OnPointerUp(const PointerEvent& event) {
    Send(Object().Parent(), &PressHandler::OnPointerUp, event);
}

void BombItem::OnBeginDrag(const PointerEvent&) {
    startPos = Object().Position();
    // A piece's area is a point, so an area the size of a cell is over one piece at most, and misses none.
    GetComponent<Area>()->size = Vec2(UIGame::Instance()->sp->LocalScale()) * kCellPitch;
    if (HasBomb()) ShakeBoard(true);
}

void BombItem::OnDrag(const PointerEvent& event) {
    if (!HasBomb()) return;
    Props().BringToFront();
    Object().SetPosition(event.WorldPosition());
}

void BombItem::OnEndDrag(const PointerEvent&) {
    Contacts::Current().Update();  // A flick moves and lets go within one frame.
    ShakeBoard(false);
    Props().SetSiblingIndex(ind);
    Object().SetPosition(startPos);
    if (delItem && HasBomb()) UIGame::Instance()->Bomb(*delItem);
}

void BombItem::OnTriggerEnter(Area& other) {
    if (other.Object().tag != "Item") return;
    if (const auto piece = other.GetComponent<Item>(); !piece->CanDrag) delItem = piece;
}

void BombItem::OnTriggerExit(Area& other) {
    if (other.GetComponent<Item>() == delItem) delItem = nullptr;
}

}  // namespace tessaline
