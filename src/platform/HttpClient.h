#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// GET requests answered on the main thread: the loop polls the transfers
// each frame (libcurl's multi interface) and calls the callback there.
struct HttpResponse {
    bool ok = false; // a transfer completed with a 2xx status
    long status = 0; // HTTP status, 0 when no answer came
    std::string body;
    std::string error; // why it failed, when it did
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game uses; it polls itself on the current loop.
    static HttpClient& Shared();

    // Bodies the game fetches are small (dictionaries at most): larger answers fail.
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024 * 1024;

    // Only http and https URLs are fetched; others fail at once (on the next poll).
    // An answer whose body passes `maxBodyBytes` is cut off and fails.
    void Get(const std::string& url, Callback callback, long timeoutSeconds = 20,
             std::size_t maxBodyBytes = kMaxBodyBytes);
    // Moves transfers on and delivers finished ones; cheap when idle.
    void Poll();
    bool Busy() const;
    // Whether the network is believed reachable: false after a transfer failed
    // to connect, true again after one succeeds. Tests may force it.
    bool IsReachable() const;
    void SetReachableOverride(std::optional<bool> reachable);

    struct Impl;

private:
    // While transfers are open, poll once a frame on the current loop.
    void SchedulePoll();

    std::shared_ptr<Impl> impl_;
};
