// HTTP in the browser: each GET is a fetch() whose answer the page hands
// back here; the loop delivers it on the next poll, so callbacks run on the
// main loop as they do natively.
#include "platform/HttpClient.h"

#include "platform/Log.h"
#include "platform/Loop.h"

#include <emscripten.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

// clang-format off
EM_JS(void, WordgameFetch, (int id, const char* url, int timeoutSeconds, double maxBodyBytes), {
    WordgameWeb.fetch(id, UTF8ToString(url), timeoutSeconds, maxBodyBytes);
});
// clang-format on

namespace {
struct Transfer {
    int id = 0;
    HttpClient::Callback callback;
    std::string url;
    bool refused = false;
    bool finished = false;
    HttpResponse response;
    bool unreachable = false;
    std::function<void()> wake; // asks the owning client to poll on its loop
};
// Transfers by id, across clients, so the page's answer finds its transfer.
std::map<int, Transfer*>& OpenTransfers() {
    static std::map<int, Transfer*> open;
    return open;
}
int nextId = 1;
} // namespace

// The page calls this when a fetch ends: status 0 means no answer came
// (`unreachable` when the network could not be reached at all).
extern "C" EMSCRIPTEN_KEEPALIVE void WordgameFetchDone(int id, int status, const char* body, int bodyBytes,
                                                       const char* error, int unreachable) {
    auto found = OpenTransfers().find(id);
    if (found == OpenTransfers().end()) {
        return;
    }
    Transfer& transfer = *found->second;
    transfer.finished = true;
    transfer.unreachable = unreachable != 0;
    transfer.response.status = status;
    if (body != nullptr && bodyBytes > 0) {
        transfer.response.body.assign(body, static_cast<std::size_t>(bodyBytes));
    }
    if (error != nullptr && error[0] != '\0') {
        transfer.response.error = error;
    } else if (status < 200 || status >= 300) {
        transfer.response.error = "HTTP status " + std::to_string(status);
    }
    transfer.response.ok = transfer.response.error.empty();
    // The client polls on its loop's next frame and delivers there.
    if (transfer.wake) {
        transfer.wake();
    }
}

struct HttpClient::Impl {
    std::vector<std::unique_ptr<Transfer>> transfers;
    bool reachable = true;
    bool pollScheduled = false;
    std::optional<bool> reachableOverride;
};

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {}

HttpClient::~HttpClient() {
    for (auto& transfer : impl_->transfers) {
        OpenTransfers().erase(transfer->id);
    }
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Get(const std::string& url, Callback callback, long timeoutSeconds, std::size_t maxBodyBytes) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId++;
    transfer->callback = std::move(callback);
    transfer->url = url;
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    transfer->refused = !web;
    transfer->wake = [this, alive = std::weak_ptr<Impl>(impl_)] {
        if (alive.lock()) {
            SchedulePoll();
        }
    };
    OpenTransfers()[transfer->id] = transfer.get();
    if (web) {
        WordgameFetch(transfer->id, url.c_str(), static_cast<int>(timeoutSeconds), static_cast<double>(maxBodyBytes));
    }
    impl_->transfers.push_back(std::move(transfer));
    SchedulePoll();
}

void HttpClient::Poll() {
    std::vector<std::unique_ptr<Transfer>> done;
    for (auto& owned : impl_->transfers) {
        if (owned->finished || owned->refused) {
            OpenTransfers().erase(owned->id);
            done.push_back(std::move(owned));
        }
    }
    std::erase_if(impl_->transfers, [](const auto& owned) { return owned == nullptr; });
    // Deliver after the bookkeeping: a callback may start new requests.
    for (auto& transfer : done) {
        if (transfer->refused) {
            Log::Line("HttpClient", "refusing a request that is not http or https: " + transfer->url);
            transfer->response = {};
            transfer->response.error = "only http and https are fetched";
        } else {
            impl_->reachable = !transfer->unreachable;
        }
        if (transfer->callback) {
            transfer->callback(transfer->response);
        }
    }
    SchedulePoll();
}

void HttpClient::SchedulePoll() {
    const bool waitingOnlyForThePage =
        std::all_of(impl_->transfers.begin(), impl_->transfers.end(),
                    [](const auto& transfer) { return !transfer->finished && !transfer->refused; });
    if (impl_->pollScheduled || impl_->transfers.empty() || waitingOnlyForThePage || !Loop::HasCurrent()) {
        return;
    }
    impl_->pollScheduled = true;
    Loop::Current().After(0.0, [this, alive = std::weak_ptr<Impl>(impl_)] {
        if (alive.lock()) {
            impl_->pollScheduled = false;
            Poll();
        }
    });
}

bool HttpClient::Busy() const {
    return !impl_->transfers.empty();
}

bool HttpClient::IsReachable() const {
    return impl_->reachableOverride.value_or(impl_->reachable);
}

void HttpClient::SetReachableOverride(std::optional<bool> reachable) {
    impl_->reachableOverride = reachable;
}
