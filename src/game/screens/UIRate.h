#pragma once

#include "engine/ui/Image.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// Asks for one to five stars. Five lead to the store's review prompt, fewer to the feedback screen.
class UIRate : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override;
    void OnOpenUI() override { GetStars(0); }
    void OnCloseUI() override {}

    /// Lights that many stars. With none, the rating cannot be confirmed.
    void GetStars(int index);

protected:
    void OnFirstFrame() override;

private:
    void Confirm();

    /// Each child is a star's button, and its first child the lit star.
    Handle<SceneObject> trsBtnStarsGrid;
    Handle<Button> btnOk;
    std::vector<Handle<Button>> btnStars;
    std::vector<Handle<Image>> imgStars;
    int num = 0;
};

}  // namespace tessaline
