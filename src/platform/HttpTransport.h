#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// How one build moves HTTP transfers: libcurl natively (HttpCurl.cpp), the
// page's fetch() in the browser (web/WebHttpClient.cpp). HttpClient
// (HttpClient.cpp) owns the requests, refuses what is not http or https,
// turns what a transfer ended with into the answer and delivers it on the loop.
class HttpTransport {
public:
    // What a transfer ended with: status 0 when no answer came; `error` set
    // by the transport when it failed (too large, no connection, timed out);
    // `unreachable` when the network could not be reached at all.
    struct Ended {
        std::uint64_t id = 0;
        long status = 0;
        std::string body;
        std::string error;
        bool unreachable = false;
    };

    virtual ~HttpTransport() = default;
    virtual void Start(std::uint64_t id, const std::string& url, long timeoutSeconds, std::size_t maxBodyBytes) = 0;
    // Moves transfers on; those that ended since the last call.
    virtual std::vector<Ended> TakeEnded() = 0;
    // Whether the client must poll on every frame while transfers are open
    // (libcurl), or only once `wake` has been called (the page's answers).
    virtual bool PollsEachFrame() const = 0;

    // This build's transport; it calls `wake` when an answer is ready to take.
    static std::unique_ptr<HttpTransport> Create(std::function<void()> wake);
};
