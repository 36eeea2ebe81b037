#include "platform/HttpClient.h"

#include "platform/Log.h"
#include "platform/Loop.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <vector>

namespace {
// libcurl, opened on the first request rather than at launch: with the
// libraries it brings (TLS, Kerberos, LDAP, SSH) it would cost every start
// about 12 ms before the first frame, and most sessions fetch nothing early.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    bool ready = false;

    // Opened once per process; not ready (logged) when the library or one of its functions is missing.
    static const Curl& Get() {
        static const Curl curl = Open();
        return curl;
    }

private:
    template <typename F> static bool Find(void* library, const char* name, F& function) {
        function = reinterpret_cast<F>(dlsym(library, name));
        return function != nullptr;
    }
    static Curl Open() {
        Curl curl;
        void* library = dlopen(WORDGAME_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            Log::Line("HttpClient",
                      std::string("cannot open " WORDGAME_CURL_LIBRARY ": ") + (why != nullptr ? why : ""));
            return curl;
        }
        curl.ready =
            Find(library, "curl_global_init", curl.global_init) && Find(library, "curl_multi_init", curl.multi_init) &&
            Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
            Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
            Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
            Find(library, "curl_multi_perform", curl.multi_perform) &&
            Find(library, "curl_multi_info_read", curl.multi_info_read) &&
            Find(library, "curl_easy_init", curl.easy_init) && Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
            Find(library, "curl_easy_setopt", curl.easy_setopt) &&
            Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
            Find(library, "curl_easy_strerror", curl.easy_strerror) &&
            curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!curl.ready) {
            Log::Line("HttpClient", WORDGAME_CURL_LIBRARY " lacks what the game needs; nothing is fetched");
        }
        // The library stays open for the process: its handles live until exit.
        return curl;
    }
};
} // namespace

struct HttpClient::Impl {
    struct Transfer {
        CURL* easy = nullptr;
        std::string body;
        Callback callback;
        std::string url;
        std::size_t maxBodyBytes = 0;
        bool tooLarge = false;
        std::string refusal; // why it is not fetched at all, if it is not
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

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {}

HttpClient::~HttpClient() {
    if (impl_->multi == nullptr) {
        return;
    }
    const Curl& curl = Curl::Get();
    for (auto& transfer : impl_->transfers) {
        if (transfer->easy != nullptr) {
            curl.multi_remove_handle(impl_->multi, transfer->easy);
            curl.easy_cleanup(transfer->easy);
        }
    }
    curl.multi_cleanup(impl_->multi);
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
    const Curl& curl = web ? Curl::Get() : Curl{};
    if (web && curl.ready && impl_->multi == nullptr) {
        impl_->multi = curl.multi_init();
    }
    if (!web) {
        transfer->refusal = "only http and https are fetched";
    } else if (impl_->multi == nullptr) {
        transfer->refusal = "no HTTP library";
    } else {
        transfer->easy = curl.easy_init();
        CURL* easy = transfer->easy;
        curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl.easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
        curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
        curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl.multi_add_handle(impl_->multi, easy);
    }
    impl_->transfers.push_back(std::move(transfer));
    SchedulePoll();
}

void HttpClient::Poll() {
    std::vector<std::unique_ptr<Impl::Transfer>> finished;
    const Curl& curl = impl_->multi != nullptr ? Curl::Get() : Curl{};
    int running = 0;
    int queued = 0;
    if (impl_->multi != nullptr) {
        curl.multi_perform(impl_->multi, &running);
    }
    while (CURLMsg* message = impl_->multi != nullptr ? curl.multi_info_read(impl_->multi, &queued) : nullptr) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Impl::Transfer* transfer = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse response;
        curl.easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.status);
        const CURLcode code = message->data.result;
        if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the answer is larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
            transfer->body.clear();
            Log::Line("HttpClient", transfer->url + ": " + response.error + "; it was cut off");
        } else if (code != CURLE_OK) {
            response.error = curl.easy_strerror(code);
        } else if (response.status < 200 || response.status >= 300) {
            response.error = "HTTP status " + std::to_string(response.status);
        }
        response.ok = code == CURLE_OK && response.error.empty();
        impl_->reachable =
            code != CURLE_COULDNT_CONNECT && code != CURLE_COULDNT_RESOLVE_HOST && code != CURLE_OPERATION_TIMEDOUT;
        response.body = std::move(transfer->body);
        curl.multi_remove_handle(impl_->multi, transfer->easy);
        curl.easy_cleanup(transfer->easy);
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
        if (owned && !owned->refusal.empty()) {
            refused.push_back(std::move(owned));
        }
    }
    std::erase_if(impl_->transfers, [](const auto& owned) { return owned == nullptr; });
    for (auto& transfer : refused) {
        Log::Line("HttpClient", "not fetching " + transfer->url + ": " + transfer->refusal);
        HttpResponse response;
        response.error = transfer->refusal;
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
