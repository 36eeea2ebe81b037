// HTTP transfers through libcurl's multi interface, moved on by each poll.
#include "platform/HttpTransport.h"

#include "platform/Log.h"

#include <curl/curl.h>

namespace {
class CurlTransport : public HttpTransport {
public:
    CurlTransport() {
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        multi_ = curl_multi_init();
    }
    ~CurlTransport() override {
        for (auto& transfer : transfers_) {
            curl_multi_remove_handle(multi_, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
        curl_multi_cleanup(multi_);
    }
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(std::uint64_t id, const std::string& url, long timeoutSeconds, std::size_t maxBodyBytes) override {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->url = url;
        transfer->maxBodyBytes = maxBodyBytes;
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
        curl_multi_add_handle(multi_, easy);
        transfers_.push_back(std::move(transfer));
    }

    std::vector<Ended> TakeEnded() override {
        std::vector<Ended> ended;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            Ended end;
            end.id = transfer->id;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &end.status);
            const CURLcode code = message->data.result;
            if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                end.error = "the answer is larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
                transfer->body.clear();
                Log::Line("HttpClient", transfer->url + ": " + end.error + "; it was cut off");
            } else if (code != CURLE_OK) {
                end.error = curl_easy_strerror(code);
            }
            end.unreachable =
                code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_OPERATION_TIMEDOUT;
            end.body = std::move(transfer->body);
            curl_multi_remove_handle(multi_, transfer->easy);
            curl_easy_cleanup(transfer->easy);
            std::erase_if(transfers_, [transfer](const auto& owned) { return owned.get() == transfer; });
            ended.push_back(std::move(end));
        }
        return ended;
    }

    bool PollsEachFrame() const override { return true; }

private:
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
        if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
            transfer->tooLarge = true;
            return 0; // aborts the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};
} // namespace

std::unique_ptr<HttpTransport> HttpTransport::Create(std::function<void()>) {
    return std::make_unique<CurlTransport>();
}
