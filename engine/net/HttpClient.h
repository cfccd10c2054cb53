// Blocking HTTP requests over libcurl, for worker threads only (never the frame loop). Only
// http and https are allowed, also across redirects; TLS peers are verified; every request has a
// connect and a total timeout. Nothing here logs a URL's query or a header's value.
#pragma once
#include <string>
#include <vector>

namespace eng {

struct HttpResponse {
    bool ok = false;      // the transfer completed (any status)
    long status = 0;      // HTTP status, 0 when no answer came
    std::string error;    // why the transfer failed, "" when it completed
    std::vector<unsigned char> body;
    bool Success() const { return ok && status >= 200 && status < 300; }
};

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 30;
    size_t maxBodyBytes = 64u << 20;   // answers above this are cut off with an error
};

struct Http {
    static HttpResponse Get(const HttpRequest& request);
    static HttpResponse Post(const HttpRequest& request, const std::string& body, const std::string& contentType);
    // True for a URL whose scheme is http or https (case-insensitive).
    static bool IsAllowedUrl(const std::string& url);
};

}  // namespace eng
