// A bullet that flies along the direction it was given, at movementSpeed units per second,
// measured along its own axes (it carries the fire point's rotation).
#pragma once
#include "game/Weapon/Bullets/ABullet.h"

class StraightBullet : public ABullet {
protected:
    void Movement() override;
};
