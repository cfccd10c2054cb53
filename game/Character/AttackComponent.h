// Makes a hero fight on its own: wires its weapon to its animation relay, looks for the nearest
// enemy inside the weapon's range twice a second ("EnemyTargeting") and starts the attack clip
// whenever the weapon is reloaded and has a target. The strike happens on the clip's hit frame.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/Weapon/WeaponProperties.h"

namespace VornWeapon {
class AWeapon;
}
class AnimatorComponent;
namespace eng {
class Collider2D;
}

class AttackComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnUpdate() override;

    void Init(const WeaponProperties& properties);
    void DeInit();
    VornWeapon::AWeapon* Weapon() const { return weapon.Get(); }
    // The search of "EnemyTargeting": the nearest enemy to this hero inside the weapon's circle.
    void SearchTarget();

private:
    eng::Ref<VornWeapon::AWeapon> weapon;
    eng::Ref<AnimatorComponent> animatorComponent;
    eng::LayerMask targetMask;
    std::vector<eng::Collider2D*> found;  // kept: the search runs every frame
};
