// The analytics library on the desktop. Activation takes the API key and options; each reported
// event becomes one JSON line {"time","name","payload"} (the payload text unchanged) appended to a
// queue file. When an endpoint is set, a background sender posts the queued lines over HTTP and
// drops a line only after a 2xx answer; a failed send keeps it for a later try. Reporting never
// waits on the disk or the network: the caller only queues in memory.
#pragma once
#include <memory>
#include <string>

namespace eng {

struct AnalyticsOptions {
    std::string apiKey;           // sent as a header, never logged
    std::string queueFile;        // the file of queued lines (in the data directory)
    std::string endpoint;         // http(s) address to post to; empty: keep the queue only
    bool logging = true;
    bool locationTracking = false;
    bool handleFirstActivationAsUpdate = false;
    double retrySeconds = 30;     // pause after a failed send
};

class AnalyticsLibrary {
public:
    // Starts the library once; a second activation is ignored with an error line.
    static void Activate(const AnalyticsOptions& options);
    static bool IsActive();
    // Queues one event; before activation it is dropped with an error line.
    static void ReportEvent(const std::string& name, const std::string& payloadJson = "");
    // Writes every queued event to the queue file and tries one send round; for quitting and tests.
    static void Flush();
    // Flushes and stops the sender (quitting); a later Activate starts anew.
    static void Shutdown();

    // Writes what the sender had to say to the log (main thread); called by the calls above.
    static void LogMessages();

    struct State;

private:
    static std::unique_ptr<State>& Instance();
};

}  // namespace eng
