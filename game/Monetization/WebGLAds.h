// A back end that never answers (a platform without ads).
#pragma once
#include "game/Monetization/AAds.h"

class WebGLAds : public AAds {
public:
    void Init() override {}
    void ShowInterstitial(AdCallback, AdCallback) override {}
    void ShowRewarded(AdCallback, AdCallback, AdCallback) override {}
};
