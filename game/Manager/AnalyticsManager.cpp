/*
 * Creates the back end in Init and passes events on to it; an event sent while there is no back
 * end is dropped silently.
 */
#include "game/Manager/AnalyticsManager.h"

#include "game/Analytics/Mobile/AndroidAnalytics.h"
#include "game/Manager/LoadingStep.h"

eng::Routine AnalyticsManager::Init(ProgressCallback progress) {
    // Replaces a back end set earlier, so SetBackend has to be called after this line has run.
    analytics = std::make_unique<AndroidAnalytics>();
    progress(0, "analytics");
    co_await LoadingStepWait(progress, "analytics", false);
}

void AnalyticsManager::SendAction(const std::string& name) {
    if (analytics) analytics->SendAction(name);
}

void AnalyticsManager::SendAction(const std::string& name, const std::string& data) {
    if (analytics) analytics->SendAction(name, data);
}
