#include "engine/scene/ComponentTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonGraphic.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/physics/Area.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace tessaline {

void AddEngineComponents(ComponentTypes& types) {
    types.Add<Animator>("Animator");
    types.Add<Area>("Area");
    types.Add<AudioSource>("AudioSource");
    types.Add<BoxCollider2D>("BoxCollider2D");
    types.Add<Button>("Button");
    types.Add<Canvas>("Canvas");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<CanvasScaler>("CanvasScaler");
    types.Add<CapsuleCollider2D>("CapsuleCollider2D");
    types.Add<Clip>("Clip");
    types.Add<FitToRow>("FitToRow");
    types.Add<HitTester>("HitTester");
    types.Add<Image>("Image");
    types.Add<InputField>("InputField");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<Rigidbody2D>("Rigidbody2D");
    types.Add<RowLayout>("RowLayout");
    types.Add<Scrollbar>("Scrollbar");
    types.Add<ScrollPane>("ScrollPane");
    types.Add<SkeletonGraphic>("SkeletonGraphic");
    types.Add<Slider>("Slider");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<Text>("Text");
    types.Add<Toggle>("Toggle");
}

}  // namespace tessaline
