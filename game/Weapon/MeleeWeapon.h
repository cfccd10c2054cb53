// A weapon that hits every damageable collider in its attack circle at once.
#pragma once
#include <string>

#include "game/Weapon/AWeapon.h"

namespace VornWeapon {

class MeleeWeapon : public AWeapon {
public:
    void Visit(eng::Fields& f) override;

protected:
    void PerformAttack(eng::Transform* target) override;

private:
    std::string takeDamageSoundID;
};

}  // namespace VornWeapon
