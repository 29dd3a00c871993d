#pragma once

#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// The prop offer: one of the prop that the player has run out of, for a rewarded ad.
class UILevelUp : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override;
    void OnOpenUI() override {}
    void OnCloseUI() override {}

    /// Call right after opening: 0 offers a bomb, anything else a trash bin.
    void GetProp(int id);

private:
    void OnClaimBtnClick();
    void OnCloseBtnClick();
    void OnNoClaimBtnClick() { OnCloseBtnClick(); }
    bool OffersBomb() const { return type == 0; }

    Handle<SceneObject> propBomb, propTrash;
    Handle<Text> title, con;
    int type = 0;
};

}  // namespace tessaline
