#include "platform/HttpClient.h"

#include "platform/Log.h"
#include "platform/Loop.h"

#include <curl/curl.h>

#include <vector>

struct HttpClient::Impl {
    struct Transfer {
        CURL* easy = nullptr;
        std::string body;
        Callback callback;
        std::string url;
        std::size_t maxBodyBytes = 0;
        bool tooLarge = false;
        bool refused = false;
    };
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    bool reachable = true;
    bool pollScheduled = false;
    std::optional<bool> reachableOverride;
};

namespace {
// The cap holds for every answer: a declared length over it is refused by
// curl before the body comes, and a chunked or undeclared one is cut off here
// as soon as it passes the cap.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* transfer = static_cast<HttpClient::Impl::Transfer*>(target);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0; // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}
} // namespace

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& transfer : impl_->transfers) {
        if (transfer->easy != nullptr) {
            curl_multi_remove_handle(impl_->multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
    }
    curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Get(const std::string& url, Callback callback, long timeoutSeconds, std::size_t maxBodyBytes) {
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->callback = std::move(callback);
    transfer->url = url;
    transfer->maxBodyBytes = maxBodyBytes;
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) {
        transfer->refused = true;
    } else {
        transfer->easy = curl_easy_init();
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_multi_add_handle(impl_->multi, easy);
    }
    impl_->transfers.push_back(std::move(transfer));
    SchedulePoll();
}

void HttpClient::Poll() {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    std::vector<std::unique_ptr<Impl::Transfer>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Impl::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse response;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
        const CURLcode code = message->data.result;
        if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the answer is larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
            transfer->body.clear();
            Log::Line("HttpClient", transfer->url + ": " + response.error + "; it was cut off");
        } else if (code != CURLE_OK) {
            response.error = curl_easy_strerror(code);
        } else if (response.status < 200 || response.status >= 300) {
            response.error = "HTTP status " + std::to_string(response.status);
        }
        response.ok = code == CURLE_OK && response.error.empty();
        impl_->reachable =
            code != CURLE_COULDNT_CONNECT && code != CURLE_COULDNT_RESOLVE_HOST && code != CURLE_OPERATION_TIMEDOUT;
        response.body = std::move(transfer->body);
        curl_multi_remove_handle(impl_->multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
        for (auto& owned : impl_->transfers) {
            if (owned.get() == transfer) {
                finished.push_back(std::move(owned));
            }
        }
        // Deliver after the bookkeeping: the callback may start new requests.
        if (finished.back()->callback) {
            finished.back()->callback(response);
        }
    }
    std::vector<std::unique_ptr<Impl::Transfer>> refused;
    for (auto& owned : impl_->transfers) {
        if (owned && owned->refused) {
            refused.push_back(std::move(owned));
        }
    }
    std::erase_if(impl_->transfers, [](const auto& owned) { return owned == nullptr; });
    for (auto& transfer : refused) {
        Log::Line("HttpClient", "refusing a request that is not http or https: " + transfer->url);
        HttpResponse response;
        response.error = "only http and https are fetched";
        if (transfer->callback) {
            transfer->callback(response);
        }
    }
    SchedulePoll();
}

void HttpClient::SchedulePoll() {
    if (impl_->pollScheduled || impl_->transfers.empty() || !Loop::HasCurrent()) {
        return;
    }
    impl_->pollScheduled = true;
    // The weak reference tells whether this client still exists when the timer fires.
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
