/*
 * Forwards events to the static analytics library and keeps no state; Init is empty, so
 * AnalyticsActivator does the activation.
 */
#include "game/Analytics/Mobile/AndroidAnalytics.h"

#include "engine/analytics/AnalyticsLibrary.h"

void AndroidAnalytics::SendAction(const std::string& name) { eng::AnalyticsLibrary::ReportEvent(name); }

void AndroidAnalytics::SendAction(const std::string& name, const std::string& data) {
    eng::AnalyticsLibrary::ReportEvent(name, data);
}
