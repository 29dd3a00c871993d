/*
 * Registers the framework's widgets with ComponentTypes, pairing each class with the name that
 * stands for it. The calls don't build on one another, so their order carries no meaning here.
 */
#include "framework/widgets/Widgets.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/widgets/AniEvent.h"
#include "framework/widgets/AnimatorEvent.h"
#include "framework/widgets/FrameAnimator.h"
#include "framework/widgets/FrameController.h"
#include "framework/widgets/HollowOutMask.h"
#include "framework/widgets/ImageWithHole.h"
#include "framework/widgets/ItemDrags.h"
#include "framework/widgets/LineAn.h"
#include "framework/widgets/MainScrollView.h"
#include "framework/widgets/PinchZoom.h"
#include "framework/widgets/ScrollView.h"
#include "framework/widgets/SetCameraAndCanvas.h"
#include "framework/widgets/TipsPanel.h"
#include "framework/widgets/UIAnimator.h"
#include "framework/widgets/UniversalButton.h"
#include "framework/widgets/UniversalToggle.h"
#include "framework/widgets/VrlButton.h"
#include "framework/widgets/VrlRichText.h"

namespace tessaline {

// A new widget needs its include above and a line here. The compiler does not compare the string
// with the class, so a misspelt name still builds, and renaming a class leaves its string as it
// was. UIEffect has no line because it is a plain struct and not a component: it is described as
// part of UIAnimator's list of steps.
void AddWidgets(ComponentTypes& types) {
    types.Add<AniEvent>("AniEvent");
    types.Add<AnimatorEvent>("AnimatorEvent");
    types.Add<FrameAnimator>("FrameAnimator");
    types.Add<FrameController>("FrameController");
    types.Add<HollowOutMask>("HollowOutMask");
    types.Add<ImageWithHole>("ImageWithHole");
    types.Add<ItemDrags>("ItemDrags");
    types.Add<LineAn>("LineAn");
    types.Add<MainScrollView>("MainScrollView");
    types.Add<PinchZoom>("PinchZoom");
    types.Add<ScrollView>("ScrollView");
    types.Add<SetCameraAndCanvas>("SetCameraAndCanvas");
    types.Add<TipsPanel>("TipsPanel");
    types.Add<UIAnimator>("UIAnimator");
    types.Add<UniversalButton>("UniversalButton");
    types.Add<UniversalToggle>("UniversalToggle");
    types.Add<VrlButton>("VrlButton");
    types.Add<VrlRichText>("VrlRichText");
}

}  // namespace tessaline
