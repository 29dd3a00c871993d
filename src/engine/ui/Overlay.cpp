/*
 * Draws each call with a lasting scene object: the call takes the next child of one shared canvas,
 * places it and fills in its component. The count of children in use starts over at the first call
 * or layout of a new frame, and the layout destroys those that no call has claimed. So an item
 * lives while its call is repeated, and the same calls in the same order find the same objects.
 */
#include "engine/ui/Overlay.h"

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tessaline {
namespace {

/// A canvas whose children are handed out in turn, frame after frame. So the same calls change nothing, and the
/// screen can rest.
class OverlayCanvas : public Canvas {
public:
    static OverlayCanvas& Current() {
        auto& canvas = Engine::Local<Handle<OverlayCanvas>>();
        if (!canvas) {
            canvas = SceneObject::Create("Overlay").AddComponent<OverlayCanvas>();
            canvas->sortingOrder = std::numeric_limits<int>::max();
        }
        return *canvas;
    }

    template <class T>
    T& Next(const Overlay::Box& box) {
        CatchUpWithFrame();
        // A child of another kind at this turn means that the calls have changed. It goes with all
        // that follow it, and a new one is added at the end, so that the children stay in the
        // order of the calls.
        if (used_ < Object().ChildCount() && !Object().Child(used_).FirstComponent<T>()) DropUnused();
        SceneObject& item =
            used_ < Object().ChildCount() ? Object().Child(used_) : SceneObject::Create("Item", Object());
        ++used_;
        item.SetPlacement({.pivot = {0, 1},
                           .position = {Screen::ToWorld({box.x, box.y}), 0},
                           .size = Vec2{box.width, box.height} / Screen::PixelsPerUnit()});
        return item.GetOrAddComponent<T>();
    }

protected:
    void OnLayout() override {
        CatchUpWithFrame();
        // In a frame without calls the count is back at 0 by now, so every child goes.
        DropUnused();
    }

private:
    void CatchUpWithFrame() {
        // The exchange hands back the old frame number, so only the first caller in a frame sees a
        // difference.
        if (std::exchange(frame_, Time::Frame()) != Time::Frame()) used_ = 0;
    }

    void DropUnused() const {
        while (Object().ChildCount() > used_) Object().Child(used_).Destroy();
    }

    std::int64_t frame_ = -1;
    int used_ = 0;
};

}  // namespace

void Overlay::Label(const Box& box, const std::string& text, const Style& style) {
    TextStyle inUnits = style.text;
    inUnits.fontSize /= Screen::PixelsPerUnit();
    auto& label = OverlayCanvas::Current().Next<Text>(box);
    label.SetText(text);
    label.SetStyle(inUnits);
    label.SetColor(style.color);
}

void Overlay::Picture(const Box& box, const Asset<Sprite>& sprite) {
    OverlayCanvas::Current().Next<Image>(box).SetSprite(sprite);
}

Vec2 Overlay::Measure(std::string_view text, const Style& style) {
    // Unlike in Label, the font size is left in pixels, and so the result is in pixels too.
    return LayOutText(DecodeUtf8(text), style.text, {}).size;
}

}  // namespace tessaline
