// A back end that only writes each event to the log (development).
#pragma once
#include "game/Analytics/AAnalytics.h"

class EditorAnalytics : public AAnalytics {
public:
    void Init() override {}
    void SendAction(const std::string& name) override;
    void SendAction(const std::string& name, const std::string& data) override;
};
