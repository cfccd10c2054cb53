#include "game/Weapon/MeleeWeapon.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/Components/HealthComponent.h"
#include "game/Weapon/WeaponSounds.h"

SWARM_COMPONENT_AS(VornWeapon::MeleeWeapon, MeleeWeapon);

namespace VornWeapon {

void MeleeWeapon::Visit(eng::Fields& f) {
    AWeapon::Visit(f);
    f.Field("takeDamageSoundID", takeDamageSoundID);
}

// The target is not used: whatever stands in the circle is struck, an object once per collider.
void MeleeWeapon::PerformAttack(eng::Transform*) {
    eng::Vec2 centre = (GetTransform().Position() + rangeOffset).XY();
    eng::Physics2D::OverlapCircleAll(centre, range, found, targetMask);
    // Handles, since a hit's listeners may destroy what the query returned. The list is taken out
    // of the member for the loop, so that a strike made from a listener gets its own.
    std::vector<eng::Ref<eng::Collider2D>> hits;
    hits.swap(this->hits);
    hits.assign(found.begin(), found.end());
    float damage = props.Damage();
    for (const eng::Ref<eng::Collider2D>& hit : hits) {
        eng::Collider2D* collider = hit.Get();
        if (!collider) continue;
        HealthComponent* health = collider->GetComponent<HealthComponent>();
        if (!health) continue;
        eng::Ref<eng::Transform> struck(&collider->GetTransform());
        health->TakeDamage(&GetGameObject(), damage);
        onDealingDamage.Invoke(struck.Get(), damage);
    }
    hits.clear();
    this->hits.swap(hits);
    WeaponSounds::Play(takeDamageSoundID);
}

}  // namespace VornWeapon
