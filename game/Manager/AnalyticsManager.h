// The analytics service: a plain object made by GameManager, forwarding named events with an
// optional JSON payload to its back end.
#pragma once
#include <memory>
#include <string>

#include "game/Analytics/AAnalytics.h"
#include "game/Manager/IService.h"

class AnalyticsManager : public IService {
public:
    eng::Routine Init(ProgressCallback progress) override;

    void SendAction(const std::string& name);
    void SendAction(const std::string& name, const std::string& data);

    // Tests put another back end in place.
    void SetBackend(std::unique_ptr<AAnalytics> backend) { analytics = std::move(backend); }

private:
    std::unique_ptr<AAnalytics> analytics;
};
