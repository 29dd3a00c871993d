#pragma once

#include "engine/scene/Geometry.h"

namespace tessaline {

/// The view onto the world. World units are canvas units with the origin in the centre and y up; the view shows the
/// whole of kReferenceSize and as much more as the window's shape allows. Pixels count from the top left.
class Screen {
public:
    static inline const Vec2 kReferenceSize{1080, 1920};

    static Vec2i Size();
    static void Resize(Vec2i pixels);
    /// 0 when unknown.
    static float DotsPerInch();

    static float PixelsPerUnit();
    static Rect WorldRect();
    static Affine WorldToPixels();
    static Vec2 ToPixels(Vec2 world) { return WorldToPixels()(world); }
    static Vec2 ToWorld(Vec2 pixels);

    /// Frames a second that the window aims for: 60 until it is set, and again after anything below 1.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    /// Whether a picture waits for the display's refresh, as it does until told otherwise.
    static bool VerticalSync();
    static void SetVerticalSync(bool on);

    /// Says that something visible has changed. Frames in which nobody says so are not drawn.
    static void Invalidate();
    /// Whether anybody has said so since the last call.
    static bool TakeInvalidation();
};

}  // namespace tessaline
