/*
 * Each Init call starts a countdown routine that hands the item back to its pool manager.
 */
#include "game/Components/PoolItemAutoReturn.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "game/Manager/PoolManager.h"

SWARM_COMPONENT(PoolItemAutoReturn);

void PoolItemAutoReturn::Visit(eng::Fields& f) {
    f.Field("ID", id);
    f.Field("returnTime", returnTime);
}

void PoolItemAutoReturn::Init(PoolManager* pool) {
    if (!poolManager) poolManager = pool;
    StartRoutine(ReturnToPoolRoutine());
}

eng::Routine PoolItemAutoReturn::ReturnToPoolRoutine() {
    co_await eng::WaitForSeconds{returnTime};
    // Looked up after the wait, since the manager may be gone by then.
    if (PoolManager* pool = poolManager.Get()) pool->ReturnItem(this);
}
