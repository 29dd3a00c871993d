/*
 * Dresses one pop-up for either of two props. GetProp stores the id and sets the pictures and
 * texts from it; a later claim asks OffersBomb about that same id, so what is shown and what is
 * claimed agree. Closing without a claim resumes play.
 */
#include "game/screens/UILevelUp.h"

#include "framework/audio/AudioManager.h"
#include "game/screens/Choices.h"

namespace tessaline {

void UILevelUp::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("propBomb", propBomb);
    fields("propTrash", propTrash);
    fields("title", title);
    fields("con", con);
}

void UILevelUp::OnCreateUI() {
    Register("ClaimBtn").onClick = [this](const PointerEvent&) { OnClaimBtnClick(); };
    Register("NoClaimBtn").onClick = [this](const PointerEvent&) { OnNoClaimBtnClick(); };
    Register("CloseBtn").onClick = [this](const PointerEvent&) { OnCloseBtnClick(); };
}

void UILevelUp::GetProp(int id) {
    type = id;
    propBomb->SetActive(OffersBomb());
    propTrash->SetActive(!OffersBomb());
    title->SetText(OffersBomb() ? "Bomb" : "Trash bin");
    con->SetText(OffersBomb() ? "Watch ad to get a bomb？" : "Watch ad to get a Trash bin?");
}

void UILevelUp::OnClaimBtnClick() {
    PlayClickSound();
    // Id 0 claims one bomb; 1, or any other id, claims one trash bin.
    ClaimProps(*this, "UIItemOne", OffersBomb() ? Props{.bombs = 1} : Props{.trashBins = 1});
}

void UILevelUp::OnCloseBtnClick() {
    PlayClickSound();
    Dismiss(ResumePlay);
}

}  // namespace tessaline
