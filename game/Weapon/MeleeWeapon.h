// A weapon that hits every damageable collider in its attack circle at once.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

#include "game/Weapon/AWeapon.h"

namespace eng {
class Collider2D;
}

namespace VornWeapon {

class MeleeWeapon : public AWeapon {
public:
    void Visit(eng::Fields& f) override;

protected:
    void PerformAttack(eng::Transform* target) override;

private:
    std::string takeDamageSoundID;
    // Storage reused by every strike.
    std::vector<eng::Collider2D*> found;
    std::vector<eng::Ref<eng::Collider2D>> hits;
};

}  // namespace VornWeapon
