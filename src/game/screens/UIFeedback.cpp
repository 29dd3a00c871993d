/*
 * Looks its controls up by name at creation, and on submit passes the comment on before it
 * dismisses the screen.
 */
#include "game/screens/UIFeedback.h"

#include "framework/audio/AudioManager.h"
#include "sdk/VorlanApp.h"

namespace tessaline {

void UIFeedback::OnCreateUI() {
    txtTitle = Object().At("txtTitle").GetComponent<Text>();
    inputComment = Object().At("InputField").GetComponent<InputField>();
    btnSubmit = Object().At("SubBtn").GetComponent<Button>();
    txtSubmit = Object().At("InputField/Text").GetComponent<Text>();
}

void UIFeedback::OnFirstFrame() {
    btnSubmit->onClick.Add(*this, [this] {
        // The text is read at the press, and an empty one is passed on too.
        VorlanSDK::VorlanApp::CustomEvent("Feedback", inputComment->GetText());
        PlayClickSound();
        Dismiss();
    });
}

}  // namespace tessaline
