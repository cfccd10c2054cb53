/*
 * Gathers the options from the settings and the data directory, then starts the analytics library
 * with them; Deactivate shuts it down. Settings must be registered in the Locator first: without
 * them the key and endpoint are empty strings, yet activation still goes ahead.
 */
#include "game/Analytics/Mobile/AnalyticsActivator.h"

#include "engine/analytics/AnalyticsLibrary.h"
#include "engine/core/Locator.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"

void AnalyticsActivator::Activate(const std::string& dataDirectory) {
    eng::Settings* settings = eng::Locator<eng::Settings>::Get();
    key = settings ? settings->Get("analytics_key") : std::string();
    eng::AnalyticsOptions options;
    options.apiKey = key;
    options.logging = true;
    options.locationTracking = false;
    options.handleFirstActivationAsUpdate = !IsFirstLaunch();
    options.queueFile = eng::DataDir::Join(dataDirectory, "analytics_queue.jsonl");
    options.endpoint = settings ? settings->Get("analytics_endpoint") : std::string();
    eng::AnalyticsLibrary::Activate(options);
}

void AnalyticsActivator::Deactivate() { eng::AnalyticsLibrary::Shutdown(); }
