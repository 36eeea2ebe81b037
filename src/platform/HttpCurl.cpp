// HTTP transfers through libcurl's multi interface, moved on by each poll.
#include "platform/HttpTransport.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

#include <utility>

#include <curl/curl.h>

namespace {
// libcurl, opened at the first request rather than linked: with the libraries
// it brings (TLS, Kerberos, LDAP, SSH) it would cost every launch about 12 ms
// before the first frame, and most sessions fetch nothing early.
struct Curl {
    // Each pointer takes its type from curl's own header, so calls through it are checked against
    // the declared signature.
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

    // Opened once per process and kept open; not ready (logged) when the
    // library or one of its functions is missing.
    static const Curl& Get() {
        static const Curl curl = Open();
        return curl;
    }

private:
    static Curl Open() {
        Curl curl;
        const SharedLibrary library(WORDGAME_CURL_LIBRARY, "HttpClient");
        // The chain stops at the first function not found, so global_init is called only when
        // every pointer is set. It has to come last here and before any other curl call.
        curl.ready =
            library.Find("curl_global_init", curl.global_init) && library.Find("curl_multi_init", curl.multi_init) &&
            library.Find("curl_multi_cleanup", curl.multi_cleanup) &&
            library.Find("curl_multi_add_handle", curl.multi_add_handle) &&
            library.Find("curl_multi_remove_handle", curl.multi_remove_handle) &&
            library.Find("curl_multi_perform", curl.multi_perform) &&
            library.Find("curl_multi_info_read", curl.multi_info_read) &&
            library.Find("curl_easy_init", curl.easy_init) && library.Find("curl_easy_cleanup", curl.easy_cleanup) &&
            library.Find("curl_easy_setopt", curl.easy_setopt) &&
            library.Find("curl_easy_getinfo", curl.easy_getinfo) &&
            library.Find("curl_easy_strerror", curl.easy_strerror) && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (library.IsOpen() && !curl.ready) {
            Log::Line("HttpClient", WORDGAME_CURL_LIBRARY " lacks what the game needs; nothing is fetched");
        }
        return curl;
    }
};

class CurlTransport : public HttpTransport {
public:
    CurlTransport() = default;
    ~CurlTransport() override {
        // No multi handle means that no transfer was ever added, so curl is not opened merely to
        // shut down.
        if (multi_ == nullptr) {
            return;
        }
        const Curl& curl = Curl::Get();
        // Each easy handle leaves the multi handle before it is freed, and the multi handle goes
        // last, which is the order libcurl asks for.
        for (auto& transfer : transfers_) {
            curl.multi_remove_handle(multi_, transfer->easy);
            curl.easy_cleanup(transfer->easy);
        }
        curl.multi_cleanup(multi_);
    }
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(std::uint64_t id, const std::string& url, long timeoutSeconds, std::size_t maxBodyBytes) override {
        const Curl& curl = Curl::Get();
        // Made once and then shared by all transfers. It stays null when curl is not ready, and
        // the request then takes the failure path below.
        if (curl.ready && multi_ == nullptr) {
            multi_ = curl.multi_init();
        }
        if (multi_ == nullptr) {
            // The failure is queued rather than reported here, so its callback runs from a poll
            // like any other. `unreachable` stays false, so a missing library does not count as a
            // lost network.
            Ended failed;
            failed.id = id;
            failed.error = "no HTTP library";
            failed_.push_back(std::move(failed));
            return;
        }
        // Held by pointer because curl keeps this address for WRITEDATA and PRIVATE; it must not
        // change when transfers_ grows.
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->url = url;
        transfer->maxBodyBytes = maxBodyBytes;
        transfer->easy = curl.easy_init();
        CURL* easy = transfer->easy;
        curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects need their own limit, since HttpClient checks only the first URL and a server
        // could point to another scheme.
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // This limit covers the whole transfer, the next one only connecting. With the default of
        // 20 seconds, at most 10 of them can go to the connection.
        curl.easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
        curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
        curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
        // Keeps curl from using signals for its timeouts, which would affect the whole process.
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        // Lets TakeEnded get from a finished easy handle back to its Transfer.
        curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        // This only registers the transfer; data moves when TakeEnded calls multi_perform.
        curl.multi_add_handle(multi_, easy);
        transfers_.push_back(std::move(transfer));
    }

    std::vector<Ended> TakeEnded() override {
        // Emptied as it is taken, so each failure is told once. This comes before the null check
        // because without curl these are the only results there are.
        std::vector<Ended> ended = std::exchange(failed_, {});
        if (multi_ == nullptr) {
            return ended;
        }
        const Curl& curl = Curl::Get();
        int running = 0;
        // Does what can be done without waiting, so a frame is not held up by a slow server.
        curl.multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl.multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* transfer = nullptr;
            curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            Ended end;
            end.id = transfer->id;
            curl.easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &end.status);
            // Copied now because the message is no longer valid once its handle has been removed
            // from the multi handle.
            const CURLcode code = message->data.result;
            // Tested before the general case: when Collect stops a transfer, curl reports just a
            // write error, which would hide the real reason.
            if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                end.error = "the answer is larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
                transfer->body.clear();
                Log::Line("HttpClient", transfer->url + ": " + end.error + "; it was cut off");
            } else if (code != CURLE_OK) {
                end.error = curl.easy_strerror(code);
            }
            // A timeout counts as unreachable even if the connection was made and the body was
            // slow. Other failures, such as a bad certificate, leave the network counted as
            // reachable.
            end.unreachable =
                code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_OPERATION_TIMEDOUT;
            end.body = std::move(transfer->body);
            // `end` must hold everything needed by now: the erase below frees the Transfer, and
            // the easy handle that points to it has to be gone first.
            curl.multi_remove_handle(multi_, transfer->easy);
            curl.easy_cleanup(transfer->easy);
            std::erase_if(transfers_, [transfer](const auto& owned) { return owned.get() == transfer; });
            ended.push_back(std::move(end));
        }
        return ended;
    }

    // Curl's transfers advance only inside TakeEnded, so they would stand still without a poll
    // each frame.
    bool PollsEachFrame() const override { return true; }

private:
    // The easy handle is not freed along with this struct; TakeEnded or the transport's destructor
    // has to clean it up first.
    struct Transfer {
        std::uint64_t id = 0;
        CURL* easy = nullptr;
        std::string body;
        std::string url;
        std::size_t maxBodyBytes = 0;
        bool tooLarge = false;
    };

    // The cap holds for every answer: a declared length over it is refused by
    // curl before the body comes, and a chunked or undeclared one is cut off
    // here as soon as it passes the cap.
    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
        auto* transfer = static_cast<Transfer*>(target);
        const std::size_t bytes = size * count;
        // A body of exactly the cap is accepted. With a cap of 100 and 90 bytes held, 10 more are
        // stored and 11 end the transfer.
        if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
            transfer->tooLarge = true;
            return 0; // aborts the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    CURLM* multi_ = nullptr; // made at the first request
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<Ended> failed_; // requests that could not start, told at the next poll
};
} // namespace

// The wake function is dropped, since a transport that is polled each frame has no use for it.
std::unique_ptr<HttpTransport> HttpTransport::Create(std::function<void()>) {
    return std::make_unique<CurlTransport>();
}
