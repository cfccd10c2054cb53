/*
 * Runs one blocking libcurl transfer per call and returns the outcome as a value, without throwing
 * for a failed transfer. Get and Post both go through Perform, which checks the URL, sets up a
 * fresh handle and lets Write gather the body straight into the response. It then turns curl's
 * result into ok, status and error. Calls share nothing but the one-time library setup.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace eng {

namespace {

// Worker threads may make their first requests together; call_once lets one run the setup while
// the others wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// `body` points into Perform's response, which outlives the transfer. `overflow` tells a body over
// the limit from other write failures.
struct Sink {
    std::vector<unsigned char>* body;
    size_t limit;
    bool overflow = false;
};

// curl calls this for each chunk and treats a return other than the chunk's size as failure. With
// a limit of 100 and 80 bytes held, a chunk of 30 is dropped whole and the 80 stay; reaching
// exactly 100 is allowed.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // aborts the transfer
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

// A null `postBody` makes a GET; an empty but non-null one is still a POST.
HttpResponse Perform(const HttpRequest& request, const std::string* postBody, const std::string& contentType) {
    HttpResponse response;
    if (!Http::IsAllowedUrl(request.url)) {
        response.error = "only http and https addresses are allowed";
        return response;
    }
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "could not start a transfer";
        return response;
    }
    Sink sink{&response.body, request.maxBodyBytes};
    curl_slist* headers = nullptr;
    for (const std::string& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    std::string typeHeader;
    if (postBody) {
        typeHeader = "Content-Type: " + contentType;
        headers = curl_slist_append(headers, typeHeader.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A POST does not follow redirects: a 302 comes back with ok set and status 302, so Success()
    // is false.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, postBody ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.totalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (postBody) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying, so the body must live until the transfer ends.
        // The explicit size lets it contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    }
    CURLcode code = curl_easy_perform(curl);
    // Read after failures too, so a transfer that breaks off mid-body can carry status 200 with ok
    // false.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first, since curl itself would report only a general write error.
    if (sink.overflow) {
        response.error = "the answer is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
    } else {
        response.ok = true;
    }
    // The handle uses the list during the transfer, so it is freed only now; a null list is fine.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace

HttpResponse Http::Get(const HttpRequest& request) { return Perform(request, nullptr, ""); }

HttpResponse Http::Post(const HttpRequest& request, const std::string& body, const std::string& contentType) {
    return Perform(request, &body, contentType);
}

bool Http::IsAllowedUrl(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace eng
