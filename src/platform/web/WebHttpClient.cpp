// HTTP in the browser: each GET is a fetch() whose answer the page hands back
// here; the client then polls on its loop's next frame and delivers it there,
// so callbacks run on the main loop as they do natively.
#include "platform/HttpTransport.h"

#include <emscripten.h>

#include <map>

// clang-format off
EM_JS(void, WordgameFetch, (double id, const char* url, int timeoutSeconds, double maxBodyBytes), {
    WordgameWeb.fetch(id, UTF8ToString(url), timeoutSeconds, maxBodyBytes);
});
// clang-format on

namespace {
class FetchTransport;
// Transports by the ids of their open fetches, so the page's answer finds its transport.
std::map<std::uint64_t, FetchTransport*>& OpenFetches() {
    static std::map<std::uint64_t, FetchTransport*> open;
    return open;
}
// Request ids are per client; the page sees ids unique across clients.
std::uint64_t nextPageId = 1;

class FetchTransport : public HttpTransport {
public:
    explicit FetchTransport(std::function<void()> wake) : wake_(std::move(wake)) {}
    ~FetchTransport() override {
        for (const auto& [pageId, requestId] : open_) {
            OpenFetches().erase(pageId);
        }
    }
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void Start(std::uint64_t id, const std::string& url, long timeoutSeconds, std::size_t maxBodyBytes) override {
        const std::uint64_t pageId = nextPageId++;
        open_[pageId] = id;
        OpenFetches()[pageId] = this;
        WordgameFetch(static_cast<double>(pageId), url.c_str(), static_cast<int>(timeoutSeconds),
                      static_cast<double>(maxBodyBytes));
    }

    std::vector<Ended> TakeEnded() override { return std::move(ended_); }
    bool PollsEachFrame() const override { return false; }

    void Done(std::uint64_t pageId, Ended ended) {
        auto found = open_.find(pageId);
        if (found == open_.end()) {
            return;
        }
        ended.id = found->second;
        open_.erase(found);
        ended_.push_back(std::move(ended));
        wake_();
    }

private:
    std::function<void()> wake_;
    std::map<std::uint64_t, std::uint64_t> open_; // page id -> request id
    std::vector<Ended> ended_;
};
} // namespace

// The page calls this when a fetch ends: status 0 means no answer came
// (`unreachable` when the network could not be reached at all).
extern "C" EMSCRIPTEN_KEEPALIVE void WordgameFetchDone(double id, int status, const char* body, int bodyBytes,
                                                       const char* error, int unreachable) {
    const auto pageId = static_cast<std::uint64_t>(id);
    auto found = OpenFetches().find(pageId);
    if (found == OpenFetches().end()) {
        return;
    }
    FetchTransport* transport = found->second;
    OpenFetches().erase(found);
    HttpTransport::Ended ended;
    ended.status = status;
    if (body != nullptr && bodyBytes > 0) {
        ended.body.assign(body, static_cast<std::size_t>(bodyBytes));
    }
    ended.error = error != nullptr ? error : "";
    ended.unreachable = unreachable != 0;
    transport->Done(pageId, std::move(ended));
}

std::unique_ptr<HttpTransport> HttpTransport::Create(std::function<void()> wake) {
    return std::make_unique<FetchTransport>(std::move(wake));
}
