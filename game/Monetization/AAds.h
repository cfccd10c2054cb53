// The ads back ends behind MonetizationManager. Callbacks may be empty.
#pragma once
#include <functional>

using AdCallback = std::function<void()>;

class AAds {
public:
    virtual ~AAds() = default;
    virtual void Init() = 0;
    virtual void ShowInterstitial(AdCallback onSuccess, AdCallback onFail) = 0;
    virtual void ShowRewarded(AdCallback onSuccess, AdCallback onClose, AdCallback onFail) = 0;
};
