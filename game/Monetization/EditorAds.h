// A back end that answers at once without showing anything (development).
#pragma once
#include "game/Monetization/AAds.h"

class EditorAds : public AAds {
public:
    void Init() override {}
    void ShowInterstitial(AdCallback onSuccess, AdCallback) override {
        if (onSuccess) onSuccess();
    }
    void ShowRewarded(AdCallback onSuccess, AdCallback onClose, AdCallback) override {
        if (onSuccess) onSuccess();
        if (onClose) onClose();
    }
};
