// Switches the analytics library on once, before the first scene loads. The API key and the
// endpoint are settings ("analytics_key", "analytics_endpoint"); the key is never logged.
#pragma once
#include <string>

class AnalyticsActivator {
public:
    static inline std::string key;

    // `dataDirectory` holds the queue file.
    static void Activate(const std::string& dataDirectory);
    static bool IsFirstLaunch() { return true; }
    // Flushes the queue and stops the sender (quitting).
    static void Deactivate();
};
