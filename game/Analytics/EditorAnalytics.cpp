/*
 * Turns each event into one info line in the log; the payload is written as given, unparsed.
 */
#include "game/Analytics/EditorAnalytics.h"

#include "engine/core/Log.h"

void EditorAnalytics::SendAction(const std::string& name) { eng::Log::Info("Action '" + name + "' sended"); }

void EditorAnalytics::SendAction(const std::string& name, const std::string& data) {
    eng::Log::Info("Action '" + name + "' with data " + data + " sended");
}
