// The analytics back ends: each hands named events, with an optional JSON payload, to its sink.
#pragma once
#include <string>

class AAnalytics {
public:
    virtual ~AAnalytics() = default;
    virtual void Init() = 0;
    virtual void SendAction(const std::string& name) = 0;
    virtual void SendAction(const std::string& name, const std::string& data) = 0;
};
