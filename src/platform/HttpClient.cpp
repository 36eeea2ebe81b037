/*
 * Fetches URLs by GET and answers each request through its callback from the loop. Get records a
 * request and hands it to the transport, SchedulePoll arms one timer, and Poll matches ended
 * transfers to requests by id, runs their callbacks and arms the timer again if needed. All of
 * this state sits in Impl, whose shared ownership lets the transport's wake function notice that
 * the client is gone.
 */
#include "platform/HttpClient.h"

#include "platform/HttpTransport.h"
#include "platform/Log.h"
#include "platform/Loop.h"

#include <algorithm>
#include <vector>

struct HttpClient::Impl {
    struct Request {
        std::uint64_t id = 0;
        std::string url;
        Callback callback;
        // Such a request never reaches the transport, so Poll itself has to end it.
        bool refused = false;
    };
    std::unique_ptr<HttpTransport> transport;
    std::vector<Request> requests;
    std::uint64_t nextId = 1;
    bool woken = false;
    bool reachable = true;
    // The next poll; it ends with the client.
    LoopTimer poll;
    std::optional<bool> reachableOverride;
};

namespace {
// The answer a transfer's end gives: ok only for a 2xx status without a transport error.
HttpResponse Answer(HttpTransport::Ended ended) {
    HttpResponse response;
    response.status = ended.status;
    response.body = std::move(ended.body);
    // The transport's own error wins over the status: a 200 with an error set still fails. A 404
    // without one becomes "HTTP status 404" and keeps its body.
    if (!ended.error.empty()) {
        response.error = std::move(ended.error);
    } else if (ended.status < 200 || ended.status >= 300) {
        response.error = "HTTP status " + std::to_string(ended.status);
    }
    response.ok = response.error.empty();
    return response;
}
} // namespace

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {
    impl_->transport = HttpTransport::Create([alive = std::weak_ptr<Impl>(impl_), this] {
        // A wake that comes after the client is destroyed finds no Impl and does nothing, so
        // `this` is not touched.
        if (auto impl = alive.lock()) {
            impl->woken = true;
            SchedulePoll();
        }
    });
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Get(const std::string& url, Callback callback, long timeoutSeconds, std::size_t maxBodyBytes) {
    Impl::Request request;
    request.id = impl_->nextId++;
    request.url = url;
    request.callback = std::move(callback);
    // A refused request is still queued, so its callback runs from Poll and not inside Get.
    request.refused = url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0;
    if (!request.refused) {
        impl_->transport->Start(request.id, url, timeoutSeconds, maxBodyBytes);
    }
    impl_->requests.push_back(std::move(request));
    SchedulePoll();
}

void HttpClient::Poll() {
    // Cleared before the answers are taken, so a wake during the callbacks is still seen by the
    // SchedulePoll at the end.
    impl_->woken = false;
    std::vector<std::pair<Callback, HttpResponse>> answers;
    // The id must be in the list, as the result of the search is used unchecked.
    auto take = [this](std::uint64_t id) {
        auto found = std::find_if(impl_->requests.begin(), impl_->requests.end(),
                                  [id](const Impl::Request& request) { return request.id == id; });
        Impl::Request request = std::move(*found);
        impl_->requests.erase(found);
        return request;
    };
    for (HttpTransport::Ended& ended : impl_->transport->TakeEnded()) {
        const bool known = std::any_of(impl_->requests.begin(), impl_->requests.end(),
                                       [&ended](const Impl::Request& request) { return request.id == ended.id; });
        if (!known) {
            continue;
        }
        // A 404 still counts as reachable; with several ended transfers, the last one decides.
        impl_->reachable = !ended.unreachable;
        Impl::Request request = take(ended.id);
        answers.emplace_back(std::move(request.callback), Answer(std::move(ended)));
    }
    for (std::size_t i = 0; i < impl_->requests.size();) {
        if (!impl_->requests[i].refused) {
            ++i;
            continue;
        }
        // `i` stays put, because the erase moves the next request into this place.
        Impl::Request request = take(impl_->requests[i].id);
        Log::Line("HttpClient", "refusing a request that is not http or https: " + request.url);
        HttpResponse response;
        response.error = "only http and https are fetched";
        answers.emplace_back(std::move(request.callback), std::move(response));
    }
    // Deliver after the bookkeeping: a callback may start new requests.
    for (auto& [callback, response] : answers) {
        if (callback) {
            callback(response);
        }
    }
    SchedulePoll();
}

void HttpClient::SchedulePoll() {
    const bool refusedWaiting = std::any_of(impl_->requests.begin(), impl_->requests.end(),
                                            [](const Impl::Request& request) { return request.refused; });
    // With a transport that only wakes, an open transfer alone arms no timer.
    const bool wanted =
        !impl_->requests.empty() && (impl_->transport->PollsEachFrame() || impl_->woken || refusedWaiting);
    if (impl_->poll.Pending() || !wanted || !Loop::HasCurrent()) {
        return;
    }
    impl_->poll = Loop::Current().After(0.0, [this] { Poll(); });
}

bool HttpClient::Busy() const {
    return !impl_->requests.empty();
}

bool HttpClient::IsReachable() const {
    // An override hides the measured value, which Poll keeps updating; nullopt brings it back.
    return impl_->reachableOverride.value_or(impl_->reachable);
}

void HttpClient::SetReachableOverride(std::optional<bool> reachable) {
    impl_->reachableOverride = reachable;
}
