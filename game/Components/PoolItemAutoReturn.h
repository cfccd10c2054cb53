// A one-shot visual item (hit flash and similar): lent by the pool manager already counting
// down, it goes back to its pool on its own after returnTime seconds of game time.
#pragma once
#include <string>

#include "engine/core/Component.h"

class PoolManager;

class PoolItemAutoReturn : public eng::Component {
public:
    // The pool key, authored on the template.
    const std::string& ID() const { return id; }
    float ReturnTime() const { return returnTime; }

    void Visit(eng::Fields& f) override;

    // Keeps the first pool manager it is given, then starts the countdown.
    void Init(PoolManager* pool);

private:
    eng::Routine ReturnToPoolRoutine();

    std::string id;
    float returnTime = 0;
    eng::Ref<PoolManager> poolManager;
};
