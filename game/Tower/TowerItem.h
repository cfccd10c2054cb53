// One tower of the column: holds its hero and health, relays its hero's hits, shows its shield
// and hints, edits its saved record in place and answers presses and drags. (The column decides
// where towers stand and when they are made, sold or removed: TowerManager.)
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class HealthComponent;
class TowerData;

class TowerItem : public eng::Component {
public:
    void Visit(eng::Fields& f) override;

    // The tower's place in the column, 0 at the bottom.
    int TowerPosition() const { return towerPosition; }
    HealthComponent* Health() const { return healthComponent.Get(); }

protected:
    int towerPosition = 0;
    eng::Ref<HealthComponent> healthComponent;
};
