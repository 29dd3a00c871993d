#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/UIEventListener.h"

namespace tessaline {

class SkeletonGraphic;

enum class UIOpenUIAniType { None, PopIn, FadeIn, MoveUpIn, MoveDownIn, MoveLeftIn, MoveRightIn };
enum class UICloseUIAniType { None, PopOut, FadeOut, MoveUpOut, MoveDownOut, MoveLeftOut, MoveRightOut };
/// Where the screen manager makes a screen. Most go where OpenUI is asked to put them, among the full screens or the
/// pop-ups; the toast goes above them all.
enum class UILayer { AsOpened, Tips };

EnumNames<UIOpenUIAniType> NamesOf(UIOpenUIAniType);
EnumNames<UICloseUIAniType> NamesOf(UICloseUIAniType);
EnumNames<UILayer> NamesOf(UILayer);

/// What all screens share: open and close animations, a mask behind them, and a close button that needs no code. A
/// screen that lists fields of its own calls this Describe first.
class UIBase : public Component {
public:
    static constexpr float AniTime = 0.3f;
    /// The track that PlaySGAnimation plays on.
    static constexpr int kSkeletonTrack = 1;

    void Describe(Fields& fields) override;

    /// Once, before the screen is first shown.
    virtual void OnCreateUI() = 0;
    /// Each time it is shown, just after the open animation has started.
    virtual void OnOpenUI() = 0;
    /// When it is hidden, and when it is destroyed.
    virtual void OnCloseUI() = 0;

    /// Removes the mask, plays the close animation, hides the screen and calls `callback`. Meanwhile the screen takes
    /// no input, and another call does nothing.
    void DoCloseUI(std::function<void()> callback = nullptr);
    /// The usual way out: DoCloseUI, then the manager destroys the screen, and then `followUp` runs.
    void Dismiss(std::function<void()> followUp = nullptr);
    bool IsClosing() const { return closing_; }

    /// The listener of the child at a path. Throws std::runtime_error when there is no such child.
    UIEventListener& Register(std::string_view name) { return UIEventListener::Get(Object().At(name)); }

    /// Lets the pointer through the screen, until OnResume.
    void OnPause();
    void OnResume();

    /// Starts the skeleton afresh with the animation named by a text, a number or an enumerator that has NamesOf; with
    /// `isReplace`, its underscores stand for blanks. `funEnd` runs once, at the first completion, unless this screen
    /// has played another since. Throws std::invalid_argument for an unknown animation.
    template <class T>
    void PlaySGAnimation(const Handle<SkeletonGraphic>& skeleton, const T& animName, bool loop,
                         std::function<void()> funEnd = nullptr, bool isReplace = false) {
        PlayNamedAnimation(skeleton, TextForm(animName), loop, std::move(funEnd), isReplace);
    }
    /// Mixes the track's animation out.
    static void StopAnim(const Handle<SkeletonGraphic>& skeleton, int trackIndex, float mixDuration);
    /// Back into the set-up pose.
    static void ResetAnim(const Handle<SkeletonGraphic>& skeleton);

    /// What the animations move or scale. By default the whole screen.
    Handle<SceneObject> Content;
    Handle<CanvasGroup> canvasGroup;
    UIOpenUIAniType uiOpenUIAniType = UIOpenUIAniType::None;
    UICloseUIAniType uiCloseUIAniType = UICloseUIAniType::None;
    /// Read from the template, before the screen is made.
    UILayer layer = UILayer::AsOpened;
    /// A template. While the screen is shown, its copy `maskObj` lies behind all the screens of the layer.
    Handle<SceneObject> mask;
    Handle<Button> defaultCloseBtn;
    Handle<SceneObject> maskObj;
    /// The display's size in pixels when the screen was made: how far the move animations go.
    int width = 0, height = 0;
    /// For a screen that cuts its pictures from one sheet.
    Asset<Sprite> spriteAtlas;

protected:
    using Component::OnPause;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class T>
    static std::string TextForm(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            for (const auto& [name, member] : NamesOf(value))
                if (member == value) return std::string(name);
            return TextForm(static_cast<int>(value));
        } else {
            return fmt::format("{}", value);
        }
    }

    void PlayNamedAnimation(const Handle<SkeletonGraphic>& skeleton, std::string name, bool loop,
                            std::function<void()> funEnd, bool isReplace);
    void ShowMask();
    void RemoveMask();
    void SetClosing(bool closing);
    Tween AnimateIn();
    Tween AnimateOut();
    Tween SlideIn(Vec2i from);
    void UndoCloseAnimation();

    /// Owns the pending subscription to a skeleton's completion, which ends with it.
    std::unique_ptr<Entity> acEnd;
    Tween animation_;
    bool closing_ = false;
};

}  // namespace tessaline
