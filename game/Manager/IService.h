// The contract of every service: one Init routine, run once during start-up in a fixed order.
// `progress(value, key)` reports the share of the step done and the loading-step key.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"

using ProgressCallback = std::function<void(float value, const std::string& key)>;

class IService {
public:
    virtual ~IService() = default;
    virtual eng::Routine Init(ProgressCallback progress) = 0;
};
