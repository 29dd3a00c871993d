/*
 * Runs a screen's life from creation through opening and closing to destruction. Enabling it shows
 * the mask and starts the opening animation; DoCloseUI removes the mask, plays the closing one,
 * then hides the screen and restores its pose. Dismiss adds destruction through UIManager. Both
 * directions share animation_, so the old tween is killed before another starts, and closing_
 * marks a close under way.
 */
#include "framework/screens/UIBase.h"

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/screens/UIManager.h"

namespace tessaline {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

EnumNames<UIOpenUIAniType> NamesOf(UIOpenUIAniType) {
    using enum UIOpenUIAniType;
    return {{"None", None},
            {"PopIn", PopIn},
            {"FadeIn", FadeIn},
            {"MoveUpIn", MoveUpIn},
            {"MoveDownIn", MoveDownIn},
            {"MoveLeftIn", MoveLeftIn},
            {"MoveRightIn", MoveRightIn}};
}

EnumNames<UICloseUIAniType> NamesOf(UICloseUIAniType) {
    using enum UICloseUIAniType;
    return {{"None", None},
            {"PopOut", PopOut},
            {"FadeOut", FadeOut},
            {"MoveUpOut", MoveUpOut},
            {"MoveDownOut", MoveDownOut},
            {"MoveLeftOut", MoveLeftOut},
            {"MoveRightOut", MoveRightOut}};
}

EnumNames<UILayer> NamesOf(UILayer) {
    return {{"AsOpened", UILayer::AsOpened}, {"Tips", UILayer::Tips}};
}

void UIBase::Describe(Fields& fields) {
    fields("Content", Content);
    fields("canvasGroup", canvasGroup);
    fields("uiOpenUIAniType", uiOpenUIAniType);
    fields("uiCloseUIAniType", uiCloseUIAniType);
    fields("layer", layer);
    fields("mask", mask);
    fields("defaultCloseBtn", defaultCloseBtn);
    fields("spriteAtlas", spriteAtlas);
}

void UIBase::OnCreate() {
    if (!Content) Content = Object();
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    width = Screen::Size().x;
    height = Screen::Size().y;
    // Runs after the fields above are set, so an override can use Content, canvasGroup, width and
    // height.
    OnCreateUI();
    if (!defaultCloseBtn) return;
    defaultCloseBtn->onClick.Add(*this, [this] {
        PlayClickSound();
        Dismiss();
    });
}

void UIBase::OnEnable() {
    animation_.Kill();
    // Left set, closing_ would make each later DoCloseUI return at once, and the canvas group
    // would stay uninteractable.
    if (closing_) UndoCloseAnimation();  // Hidden in mid-close and shown again: the opening wins.
    ShowMask();
    animation_ = AnimateIn();
    OnOpenUI();
}

void UIBase::OnDisable() {
    RemoveMask();
    OnCloseUI();
}

void UIBase::OnDestroy() {
    // A screen that was disabled earlier gets OnCloseUI a second time here, so overrides must bear
    // repeated calls.
    OnCloseUI();
}

void UIBase::DoCloseUI(std::function<void()> callback) {
    // A second tap on the close button in mid-animation ends here.
    if (closing_) return;
    RemoveMask();
    // Holds a handle, as the screen may be gone when the tween ends, and tests it again because
    // hiding runs OnDisable and with it the screen's own OnCloseUI. Hiding comes before the undo,
    // or the restored screen would flash up. The callback runs either way.
    const auto finish = [self = HandleTo(this), callback = std::move(callback)] {
        if (self) self->Object().SetActive(false);
        if (self) self->UndoCloseAnimation();
        if (callback) callback();
    };
    if (uiCloseUIAniType == UICloseUIAniType::None) return finish();

    // Only a screen with a creation step of its own can lack these.
    if (uiCloseUIAniType == UICloseUIAniType::FadeOut ? !canvasGroup : !Content) return;
    SetClosing(true);
    animation_.Kill();
    animation_ = AnimateOut().OnComplete(finish);
}

void UIBase::Dismiss(std::function<void()> followUp) {
    DoCloseUI([self = HandleTo(this), followUp = std::move(followUp)] {
        if (self) UIManager::Instance()->DestroyUI(*self);
        if (followUp) followUp();
    });
}

void UIBase::OnPause() {
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void UIBase::OnResume() {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

void UIBase::ShowMask() {
    if (!mask || maskObj) return;
    maskObj = mask->Instantiate(Object().Parent());
    maskObj->SetSiblingIndex(0);
}

void UIBase::RemoveMask() {
    if (maskObj) maskObj->Destroy();
}

// Uses interactable rather than the blocksRaycasts of OnPause and OnResume, so a resume in
// mid-close does not make the buttons usable again.
void UIBase::SetClosing(bool closing) {
    closing_ = closing;
    if (canvasGroup) canvasGroup->interactable = !closing;
}

Tween UIBase::AnimateIn() {
    using enum UIOpenUIAniType;
    if (uiOpenUIAniType == FadeIn ? !canvasGroup : !Content) return {};
    switch (uiOpenUIAniType) {
        case None: break;
        case PopIn: Content->SetLocalScale(0); return Scale(*Content, 1, AniTime);
        case FadeIn: canvasGroup->SetAlpha(0); return Fade(*canvasGroup, 1, kFadeSeconds);
        // With a height of 1920, Content starts at y = -1920 and rises to 0.
        case MoveUpIn: return SlideIn({0, -height});
        case MoveDownIn: return SlideIn({0, height});
        case MoveLeftIn: return SlideIn({-width, 0});
        case MoveRightIn: return SlideIn({width, 0});
    }
    return {};
}

// Slides end at local zero, and UndoCloseAnimation returns there too, so a Content laid out at
// another position would not keep it.
Tween UIBase::SlideIn(Vec2i from) {
    Content->SetLocalPosition(Vec3(from, 0));
    return MoveLocal(*Content, Vec3{0}, AniTime);
}

Tween UIBase::AnimateOut() {
    using enum UICloseUIAniType;
    switch (uiCloseUIAniType) {
        case None: break;
        case PopOut: return Scale(*Content, 0, AniTime);
        case FadeOut: return Fade(*canvasGroup, 0, kFadeSeconds);
        // The sign is the reverse of MoveUpIn's: that one comes up from below, and this one leaves
        // over the top, from 0 to 1920 in the same example.
        case MoveUpOut: return MoveLocal(*Content, Axis::Y, height, AniTime);
        case MoveDownOut: return MoveLocal(*Content, Axis::Y, -height, AniTime);
        case MoveLeftOut: return MoveLocal(*Content, Axis::X, -width, AniTime);
        case MoveRightOut: return MoveLocal(*Content, Axis::X, width, AniTime);
    }
    return {};
}

void UIBase::UndoCloseAnimation() {
    using enum UICloseUIAniType;
    SetClosing(false);
    switch (uiCloseUIAniType) {
        case None: return;
        case PopOut: return Content->SetLocalScale(1);
        case FadeOut: return canvasGroup->SetAlpha(1);
        // The four moves, each of which shifted one axis away from zero.
        default: return Content->SetLocalPosition(Vec3{0});
    }
}

}  // namespace tessaline
