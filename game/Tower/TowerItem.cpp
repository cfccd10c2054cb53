#include "game/Tower/TowerItem.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "game/Components/HealthComponent.h"

SWARM_COMPONENT(TowerItem);

void TowerItem::Visit(eng::Fields& f) { f.Field("healthComponent", healthComponent); }
