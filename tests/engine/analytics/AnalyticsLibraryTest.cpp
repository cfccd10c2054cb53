// The analytics queue file and its sender, against a small HTTP server on the loopback address.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/AnalyticsLibrary.h"
#include "engine/core/Log.h"

namespace {

// Answers every request with `status`, keeps each body; stops on destruction.
class LoopbackServer {
public:
    explicit LoopbackServer(int status) : status(status) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below for Url.
        addr.sin_port = 0;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        // Started last, once the socket listens and the port is known. Assigning it here rather
        // than in the initialiser list also means that the mutex and bodies, declared after it,
        // already exist when Serve uses them.
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown, which wakes an accept that is still waiting, so that Serve
        // returns and the join can finish.
        stop = true;
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/events"; }
    std::vector<std::string> Bodies() {
        // Returns a copy made under the lock, because Serve may be adding a body at the same
        // moment.
        std::lock_guard lock(mutex);
        return bodies;
    }
    // Atomic because a test changes it while the server thread runs; the new value counts from the
    // next answer.
    std::atomic<int> status;

private:
    // Handles one connection at a time and one request on each: reads until the body is complete,
    // stores it, answers and closes.
    void Serve() {
        while (!stop) {
            int c = ::accept(fd, nullptr, nullptr);
            if (c < 0) return;
            std::string req;
            char buf[4096];
            // The full size of the request in bytes, or npos while its headers are still
            // incomplete. A request may arrive in several pieces.
            size_t want = std::string::npos;
            while (true) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<size_t>(n));
                size_t head = req.find("\r\n\r\n");
                if (head != std::string::npos && want == std::string::npos) {
                    // The searched text is 16 characters long, so cl + 16 is the first digit. With
                    // the blank line at 100 and a length of 25, want is 100 + 4 + 25 = 129.
                    size_t cl = req.find("Content-Length: ");
                    want = head + 4 + (cl == std::string::npos ? 0 : std::stoul(req.substr(cl + 16)));
                }
                if (want != std::string::npos && req.size() >= want) break;
            }
            {
                // The body is stored before the answer goes out, so a client that has its answer
                // can count on finding the body in Bodies.
                std::lock_guard lock(mutex);
                size_t head = req.find("\r\n\r\n");
                if (head != std::string::npos) bodies.push_back(req.substr(head + 4));
            }
            std::string answer = "HTTP/1.1 " + std::to_string(status.load()) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    int fd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> bodies;
};

class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("swarm-analytics-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        options.apiKey = "00000000-0000-0000-0000-000000000000";
        options.queueFile = (dir / "queue.jsonl").string();
        options.retrySeconds = 3600;  // only the flushes below send again
    }
    void TearDown() override {
        // Shut down first, because the queue file lives in the directory removed next.
        eng::AnalyticsLibrary::Shutdown();
        std::filesystem::remove_all(dir);
    }
    // Reads the file afresh on each call, so the tests see what is on disk. A half-written line
    // would make parse throw and fail the test.
    std::vector<nlohmann::json> Queued() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(options.queueFile);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }
    std::filesystem::path dir;
    eng::AnalyticsOptions options;
};

TEST_F(Analytics, EventsQueueAsJsonLinesWithThePayloadUnchanged) {
    eng::AnalyticsLibrary::Activate(options);
    eng::AnalyticsLibrary::ReportEvent("level_start", "{\"level\":1,\"days_since_reg\":0.0}");
    eng::AnalyticsLibrary::ReportEvent("ping");
    eng::AnalyticsLibrary::Flush();
    auto lines = Queued();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_start");
    // The payload is stored as a string, not as nested JSON, so its text survives exactly, down to
    // the "0.0".
    EXPECT_EQ(lines[0]["payload"], "{\"level\":1,\"days_since_reg\":0.0}");
    EXPECT_TRUE(lines[0]["time"].is_string());
    // An event reported without a payload still has the field, as an empty string.
    EXPECT_EQ(lines[1]["payload"], "");
}

TEST_F(Analytics, LinesLeaveTheQueueOnlyAfterASuccessfulAnswer) {
    LoopbackServer server(503);
    // Set before Activate, which is what receives the options.
    options.endpoint = server.Url();
    eng::LogCapture log;
    eng::AnalyticsLibrary::Activate(options);
    eng::AnalyticsLibrary::ReportEvent("level_fail", "{}");
    eng::AnalyticsLibrary::Flush();
    EXPECT_EQ(Queued().size(), 1u);
    // A lower bound, so that the test does not depend on how many attempts were made.
    EXPECT_GE(server.Bodies().size(), 1u);
    EXPECT_TRUE(log.Contains("analytics: sending failed (status 503); the events stay queued"));
    // Nothing of the key reaches the log.
    for (const std::string& e : log.Errors()) EXPECT_EQ(e.find(options.apiKey), std::string::npos);

    server.status = 200;
    eng::AnalyticsLibrary::ReportEvent("level_complete", "{}");
    eng::AnalyticsLibrary::Flush();
    EXPECT_TRUE(Queued().empty());
    auto bodies = server.Bodies();
    ASSERT_GE(bodies.size(), 3u);  // the failed one again, then the new one
    // Counted from the end, so extra failed attempts at the front do no harm. Each body holds a
    // single event, and the older event must be sent first.
    EXPECT_EQ(nlohmann::json::parse(bodies[bodies.size() - 2])["name"], "level_fail");
    EXPECT_EQ(nlohmann::json::parse(bodies.back())["name"], "level_complete");
}

TEST_F(Analytics, AnEndpointThatIsNotHttpIsRefused) {
    options.endpoint = "file:///etc/passwd";
    eng::LogCapture log;
    eng::AnalyticsLibrary::Activate(options);
    eng::AnalyticsLibrary::ReportEvent("x", "{}");
    eng::AnalyticsLibrary::Flush();
    EXPECT_TRUE(log.Contains("not an http or https address"));
    // A refused address does not cost the event: it stays in the queue file.
    EXPECT_EQ(Queued().size(), 1u);
}

}  // namespace
