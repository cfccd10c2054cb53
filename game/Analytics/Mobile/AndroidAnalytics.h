// The back end the game builds: reports every event to the analytics library.
#pragma once
#include "game/Analytics/AAnalytics.h"

class AndroidAnalytics : public AAnalytics {
public:
    void Init() override {}
    void SendAction(const std::string& name) override;
    void SendAction(const std::string& name, const std::string& data) override;
};
