#pragma once

#include "engine/ui/InputField.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// Takes a comment after a low rating, and sends it as an analytics event.
class UIFeedback : public UIBase {
public:
    void OnCreateUI() override;
    void OnOpenUI() override { inputComment->SetText(""); }
    void OnCloseUI() override {}

protected:
    void OnFirstFrame() override;

private:
    Handle<Text> txtTitle;
    Handle<InputField> inputComment;
    Handle<Button> btnSubmit;
    Handle<Text> txtSubmit;
};

}  // namespace tessaline
