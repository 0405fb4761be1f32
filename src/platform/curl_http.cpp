/*
 * Fetches text and pictures without blocking the frame. `Get` answers bundled paths and unusable
 * addresses at once through `Answer`; other requests become a `Transfer` in the shared `Session`.
 * Each `Poll` moves the transfers on, turns finished ones into responses and ends in
 * `Client::Poll`, which runs the callbacks. So `done` is not called from inside `Get`.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/strings.h"

namespace platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr char kProtocols[] = "http,https";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// UTF-8, with no control characters but tabs and line ends.
bool IsText(std::string_view bytes) {
    // How many continuation bytes the current character still needs. For "é", C3 has two leading
    // ones and sets it to 1; A9 has one and brings it back to 0.
    int continuations = 0;
    for (const unsigned char byte : bytes) {
        const int leadingOnes = std::countl_one(byte);
        // Refuses a continuation byte that nobody waits for, and any other byte where one is due.
        if ((leadingOnes == 1) != (continuations > 0) || leadingOnes > 4) return false;
        if (byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r') return false;
        continuations = leadingOnes == 1 ? continuations - 1 : std::max(leadingOnes - 1, 0);
    }
    // Text that stops in the middle of a character is refused.
    return continuations == 0;
}

HttpResponse ReadBundled(const std::string& path) {
    // `path` begins with a slash, so "/news.json" becomes "content/news.json".
    const std::string asset = "content" + path;
    if (engine::Contains(path, "..") || !engine::AssetExists(asset))
        return {.error = "no such file: " + path};
    return {.body = engine::ReadAsset(asset)};
}

}  // namespace

// One download. libcurl holds its address as the write target, so it must not move while in use;
// the session keeps it behind a `unique_ptr`.
struct CurlHttp::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    bool isText = true;
    Done done;
    std::string body;

    void Configure(const std::string& url, long timeLimitMilliseconds) {
        // `curl_easy_setopt` is variadic and converts nothing, so the values must already have the
        // exact type, such as `1L` for a `long` option.
        const auto set = [this](CURLoption option, auto value) {
            curl_easy_setopt(handle.get(), option, value);
        };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, timeLimitMilliseconds);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a stalled name look-up waits for it, inside the frame.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than offered makes libcurl stop with `CURLE_WRITE_ERROR`, which
        // `Conclude` reports as too large. For text, 262000 bytes held and 200 more pass the limit
        // of 262144.
        if (transfer.body.size() + count > (transfer.isText ? kMostTextBytes : kMostPictureBytes)) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    HttpResponse Conclude(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects have been followed by now, so any status but 200 is an error and its body is
        // dropped.
        if (status != 200) return {.error = fmt::format("HTTP status {}", status)};
        if (isText && !IsText(body)) return {.error = "the answer is not text"};
        if (isText && body.starts_with(kByteOrderMark)) body.erase(0, kByteOrderMark.size());
        return {.body = std::move(body)};
    }
};

struct CurlHttp::Session {
    // Declared before `transfers`, so that it is destroyed after them.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    // libcurl wants easy handles taken out of the multi handle before they are cleaned up, which
    // happens when `transfers` goes.
    ~Session() {
        for (const auto& [handle, transfer] : transfers) curl_multi_remove_handle(multi.get(), handle);
    }
};

// 10 seconds become 10000 milliseconds; 0 or less becomes 1, and anything over ten minutes is cut
// to 600000.
CurlHttp::CurlHttp(double timeLimitSeconds)
    // To libcurl a limit of 0 means none.
    : timeLimitMilliseconds_(static_cast<long>(std::clamp(timeLimitSeconds * 1000, 1., 600'000.))) {}

// Defined here because `Session` is an incomplete type in the header.
CurlHttp::~CurlHttp() = default;

void CurlHttp::Get(const HttpRequest& request, Done done) {
    if (request.url.starts_with('/')) return Answer(std::move(done), ReadBundled(request.url));
    const auto url = WebAddress(request.url);
    if (!url) return Answer(std::move(done), {.error = "not a web address"});

    if (!session_) session_ = std::make_unique<Session>();
    auto transfer = std::make_unique<Transfer>();
    transfer->isText = request.content == HttpRequest::Content::Text;
    transfer->Configure(*url, timeLimitMilliseconds_);
    CURL* handle = transfer->handle.get();
    if (const CURLMcode result = curl_multi_add_handle(session_->multi.get(), handle); result != CURLM_OK)
        return Answer(std::move(done), {.error = curl_multi_strerror(result)});
    // Handed over only once the transfer is accepted, as the failure path above still needs
    // `done`.
    transfer->done = std::move(done);
    session_->transfers[handle] = std::move(transfer);
}

void CurlHttp::Poll() {
    if (session_ && !session_->transfers.empty()) {
        CURLM* multi = session_->multi.get();
        int remaining = 0;
        curl_multi_perform(multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Out of the map but still owned here, so the handle lives until it has been removed
            // from `multi`.
            const auto transfer = std::move(session_->transfers.extract(message->easy_handle).mapped());
            // The result must be read before the handle is removed, because removal invalidates
            // `message`.
            Answer(std::move(transfer->done), transfer->Conclude(message->data.result));
            curl_multi_remove_handle(multi, transfer->handle.get());
        }
    }
    // Comes last, so that a download finished in this frame is answered in it. Bundled answers
    // need it even without a session.
    Client::Poll();
}

void CurlHttp::Answer(Done done, HttpResponse response) {
    Later([done = std::move(done), response = std::move(response)] { done(response); });
}

}  // namespace platform
