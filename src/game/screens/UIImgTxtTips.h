#pragma once

#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// A count beside a picture, which rises once and is gone.
class UIImgTxtTips : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override {}
    void OnOpenUI() override {}
    void OnCloseUI() override {}

    /// Shows "X number" at the world position `pos`, and destroys the toast after `seconds`.
    void SetTips(float number, Vec3 pos, float seconds);

private:
    void DoAnimator();

    Handle<SceneObject> bg;
    Handle<Text> txtTips;
    float stayTime = 1;
    float posY = 0;
};

}  // namespace tessaline
