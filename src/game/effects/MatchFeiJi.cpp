/*
 * FlyTo copies the rocket and starts two strands: Launch shows the copy at the launcher and turns
 * it, while flyOn begins the curved flight that ends in Burst. Either end may vanish on the way,
 * so the strands hold handles and check them before use. FlyUp, Launch and Swell share oriPos and
 * oriScale, which RecordPlace overwrites.
 */
#include "game/effects/MatchFeiJi.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/util/TweenExt.h"
#include "game/board/Item.h"

namespace tessaline {
namespace {

constexpr int kRocketChannel = 4;
/// In its picture the rocket points this many degrees to the left of up.
constexpr float kDrawnAngle = 45;
constexpr float kSwellSeconds = 0.6f, kShrinkSeconds = 0.4f, kBurstSeconds = 0.3f;

void PlaySound(const std::string& name) {
    if (AudioManager::Instance) AudioManager::Instance->PlayAudioByResources(name, false, kRocketChannel);
}

void Burst(SceneObject& rocket) {
    rocket.DestroyAfter(kBurstSeconds);
    PlaySound("火箭爆炸");
    rocket.Child(0).GetComponent<ParticleSystem>()->Play();
    // The images are only made transparent, because the burst is a child of the rocket and needs
    // it for the 0.3 seconds it still lives.
    for (const SceneObject* part : {&rocket, &rocket.Child(1)})
        part->GetComponent<Image>()->SetColor(kWhite.WithAlpha(0));
}

}  // namespace

void MatchFeiJi::Describe(Fields& fields) {
    fields("shadow", shadow);
    fields("ps", ps);
    fields("psHit", psHit);
    fields("rockets", rockets);
    fields("flyTime", flyTime);
}

void MatchFeiJi::FlyUp(Vec3 initPos) {
    ps->SetActive(true);
    // Has to come before the tweens, which read oriPos.z and oriScale.
    RecordPlace(*ps);
    MoveLocal(*ps, {-28, 80, oriPos.z}, flyTime);
    Scale(*ps, oriScale * 1.5f, flyTime);
    Scale(shadow->Object(), 30, flyTime);
    Move(Object(), initPos, flyTime);
}

void MatchFeiJi::FlyTo(const Item& item, float dur, float upTime, bool hasFlyTime) {
    const Handle<SceneObject> rocket = ps->Instantiate(rockets), piece = item.Object();
    const Vec3 target = piece->Position();
    TweenExt::DoDelay(*this, upTime).OnComplete([=, this] {
        // The nose turns to where the piece is by now, or to the place noted at the call if the
        // piece has gone. The flight itself ends at the noted place.
        if (rocket) Launch(*rocket, piece ? piece->Position() : target);
    });

    const auto flyOn = [=, self = HandleTo(this)] {
        // With the launcher gone nothing would fly or burst this copy, so it is removed here.
        if (!self) return rocket->Destroy();
        self->DoMoveToTarget(target, dur, *rocket);
        if (hasFlyTime) self->Swell(*rocket);
    };
    if (hasFlyTime) {
        TweenExt::DoDelay(*rocket, upTime).OnComplete(flyOn);
    } else {
        TweenExt::DoBezierMove(*rocket, rocket->Position() + Vec3{50, 50, 0}, flyTime, TweenExt::RandomSide(), 30)
            .SetEase(Ease::OutSine)
            .OnComplete(flyOn);
    }
}

void MatchFeiJi::Launch(SceneObject& rocket, Vec3 towards) {
    PlaySound("火箭飞行");
    rocket.SetPosition(Object().Position());
    rocket.SetActive(true);
    const Vec2 way = towards - rocket.Position();
    // The arctangent gives degrees to the left of up, and the drawn lean is then taken off.
    // Straight up gives 0 - 45 = -45, and straight right gives -90 - 45 = -135.
    rocket.SetRotation(glm::degrees(std::atan2(-way.x, way.y)) - kDrawnAngle);
    RecordPlace(rocket);
}

void MatchFeiJi::Swell(SceneObject& rocket) {
    Scale(rocket, oriScale * 1.5f, kSwellSeconds).SetEase(Ease::InSine);
    TweenExt::DoDelay(rocket, kSwellSeconds).OnComplete([self = HandleTo(this), &rocket] {
        // Measured from oriScale, not from the swollen size: a scale of 1 goes to 1.5 after 0.6
        // seconds and to 0.8 after 1.0.
        if (self) Scale(rocket, self->oriScale * 0.8f, kShrinkSeconds).SetEase(Ease::InSine);
    });
}

void MatchFeiJi::DoMoveToTarget(Vec3 target, float difDur, SceneObject& rocket) const {
    const bool side = TweenExt::RandomSide();
    const float angle = side ? Random::Effects().Between(-15, -10) : Random::Effects().Between(10, 15);
    TweenExt::DoBezierMove(rocket, target, difDur, side, angle).SetEase(Ease::InSine).OnComplete([&rocket] {
        Burst(rocket);
    });
}

void MatchFeiJi::RecordPlace(const SceneObject& rocket) {
    oriPos = TweenExt::Copy(rocket.LocalPosition());
    // Only x is kept, so the rocket's scale is taken to be uniform.
    oriScale = rocket.LocalScale().x;
}

}  // namespace tessaline
