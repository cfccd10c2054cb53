/*
 * Builds a short-lived object that plays an enemy's death clip and then removes itself. Leave
 * copies the model's place and looks to a new object, gives it an animator with the death clip as
 * its one state, and passes the clip's length to Begin. Begin waits, fades the sprite and destroys
 * the object. The copy keeps no link to the enemy, which can be reused at once.
 */
#include "game/Enemy/EnemyRemains.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/AnimatorComponent.h"
#include "game/Enemy/AEnemy.h"

void EnemyRemains::Leave(AEnemy& enemy) {
    AnimatorComponent* relay = enemy.Animation();
    if (!relay) return;
    std::shared_ptr<eng::AnimationClip> clip = relay->Properties().DeathClip.Get();
    eng::Animator* animator = relay->GetAnimator();
    if (!clip || !animator) return;
    eng::GameObject& model = animator->GetGameObject();
    auto* looks = model.GetComponent<eng::SpriteRenderer>();
    // The last of the checks; all of them come before CreateObject, so a refusal leaves no
    // half-built object in the world.
    if (!looks) return;

    eng::GameObject& remains = enemy.GetWorld().CreateObject(enemy.GetGameObject().Name() + " (remains)");
    remains.SetActive(false);  // the animator starts its death state when it is enabled
    eng::Transform& at = remains.GetTransform();
    at.SetPosition(model.GetTransform().Position());
    at.SetRotation(model.GetTransform().Rotation());
    // The copy is not placed under the enemy, so the model's world scale, parents included,
    // becomes its local scale.
    at.SetLocalScale(model.GetTransform().LossyScale());
    auto& sprite = remains.AddComponent<eng::SpriteRenderer>();
    sprite.SetSprite(looks->GetSprite());
    sprite.SetSortingLayerName(looks->SortingLayerName());
    sprite.SetSortingOrder(looks->SortingOrder() - 1);  // the living walk over their dead
    sprite.SetPixelsPerUnit(looks->PixelsPerUnit());
    sprite.SetFlipX(looks->FlipX());
    sprite.SetFlipY(looks->FlipY());
    sprite.SetColor(looks->GetColor());
    auto& death = remains.AddComponent<eng::Animator>();
    death.AddState(clip);
    death.SetDefaultState(clip->name);
    auto& self = remains.AddComponent<EnemyRemains>();
    remains.SetActive(true);
    self.Begin(clip->length);
}

void EnemyRemains::Begin(float clipLength) {
    // For a clip of 1 second the fade starts at 1.35 seconds and ends at about 1.75.
    Schedule("Fade", [this] {
        auto* sprite = GetGameObject().GetComponent<eng::SpriteRenderer>();
        eng::Color start = sprite ? sprite->GetColor() : eng::Color();
        StartRoutine(eng::RunTween({.duration = kFadeSeconds,
                                    .onUpdate = [sprite, start](float t) {
                                        if (!sprite) return;
                                        eng::Color c = start;
                                        // Scales the starting alpha, not the current one, which
                                        // would compound: from 0.8, t = 0.5 gives 0.4.
                                        c.a = start.a * (1 - t);
                                        sprite->SetColor(c);
                                    },
                                    .onComplete = [this] { GetWorld().Destroy(GetGameObject()); }}));
    }, clipLength + kHoldSeconds);
}
