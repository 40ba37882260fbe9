/*
 * Runs HTTP transfers on one libcurl multi handle, driven from the caller's own thread. Starting a
 * request only registers an easy handle; the bytes move in poll(), which must be called repeatedly
 * until the transfer ends. The body gathers in a record kept per handle, and on completion the
 * outcome goes into a state shared with the caller's WebRequest, after which handle and record are
 * dropped. That shared state lets a request run on when the caller has let go of its view.
 */
#include "engine/platform/web.hpp"

#include "engine/platform/network.hpp"

#include <curl/curl.h>
#include <fmt/core.h>
#include <iconv.h>

#include <cstdlib>
#include <map>

namespace engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

std::size_t appendBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A body of exactly 1048576 bytes still passes. Returning fewer bytes than were offered makes
    // curl stop with CURLE_WRITE_ERROR, which failureOf() reports as too long a reply.
    if (body.size() + count > Web::kMostReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

/// This machine is never reached through a proxy, whatever the environment says.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (listed == nullptr) listed = std::getenv("NO_PROXY");
    // curl takes "*" as a wildcard only when it stands alone, so it must not be joined to the list
    // below.
    if (listed != nullptr && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed != nullptr ? listed : "");
}

/// The character set that a content type names; empty if it names none.
std::string charsetOf(std::string_view contentType) {
    constexpr std::string_view kLabel = "charset=";
    const std::size_t label = contentType.find(kLabel);
    if (label == std::string_view::npos) return {};
    // From `text/html; charset="ISO-8859-1"; a=b` this leaves ISO-8859-1: the quotes go first,
    // then all from the next separator on.
    std::string name(contentType.substr(label + kLabel.size()));
    std::erase(name, '"');
    return name.substr(0, name.find_first_of("; /"));
}

/// A body that is not in the set that it names is left as it came.
std::string toUtf8(std::string body, const std::string& charset) {
    if (charset.empty()) return body;
    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return body;

    // A UTF-8 character takes at most four bytes. If the room runs out, or a sequence is invalid
    // or cut off, iconv stops with input unread and the body is returned unconverted.
    std::string text(body.size() * 4, '\0');
    char* from = body.data();
    char* to = text.data();
    std::size_t unread = body.size();
    std::size_t room = text.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    text.resize(text.size() - room);
    return unread == 0 ? text : body;
}

/// Why a finished transfer failed; empty if it did not.
std::string failureOf(CURL* handle, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return "The reply is too long";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : "";
}

void configure(CURL* handle, const std::string& url, float timeoutSeconds, std::string& body) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are followed, so their targets are held to the same protocols as the first
    // address.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    // The limit covers the whole transfer, and 20 seconds become 20000. Less than a millisecond
    // truncates to 0, which curl takes as no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits for the name look-up that caused it, and the frame with it.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // Requests are rare, and an idle connection would tie up one of a small server's threads.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
}

}  // namespace

// Works byte by byte, so a UTF-8 "é" becomes "%c3%a9", and "a b+c" becomes "a+b%2bc", where the
// real plus stays distinct from the space.
std::string escapeUrl(std::string_view text) {
    constexpr std::string_view kUnsafe = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            escaped += '+';
        } else if (byte < 0x20 || byte > 0x7E || kUnsafe.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

Wait WebRequest::finished() const {
    // The lambda holds its own share of the state, so the wait stays valid after the WebRequest is
    // gone.
    return until([state = state_] { return state->done; });
}

struct Web::Transfers {
    struct Transfer {
        WebRequest request;
        std::string body;
    };

    CURLM* multi = curl_multi_init();
    // Map nodes do not move when others come or go, which curl relies on: it holds a pointer to
    // each open transfer's body.
    std::map<CURL*, Transfer> open;

    ~Transfers() {
        while (!open.empty()) close(open.begin()->first);
        curl_multi_cleanup(multi);
    }

    // Takes the handle by value, since the destructor passes a key of the very entry erased here.
    // The handle leaves the multi handle before it is freed.
    void close(CURL* handle) {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        open.erase(handle);
    }

    void finish(CURL* handle, CURLcode result) {
        Transfer& transfer = open.at(handle);
        WebRequest::State& state = *transfer.request.state_;
        state.done = true;
        state.error = failureOf(handle, result);
        if (state.error.empty()) {
            const char* type = nullptr;
            curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
            state.text = toUtf8(std::move(transfer.body), charsetOf(type != nullptr ? type : ""));
        }
        // Must come last: it frees the handle that was queried above and destroys `transfer`.
        close(handle);
    }
};

Web::Web() = default;
// Defined here, where Transfers is a complete type, as the unique_ptr needs in order to delete it.
Web::~Web() = default;

WebRequest Web::get(const std::string& url, float timeoutSeconds) {
    WebRequest request;
    CURL* handle = isOnline() ? curl_easy_init() : nullptr;
    if (handle == nullptr) {
        *request.state_ = {.done = true, .error = "No connection", .text = {}};
        return request;
    }
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    Transfers::Transfer& transfer = transfers_->open[handle];
    transfer.request = request;
    configure(handle, url, timeoutSeconds, transfer.body);
    curl_multi_add_handle(transfers_->multi, handle);
    return request;
}

void Web::poll() {
    if (openRequests() == 0) return;
    int count = 0;
    curl_multi_perform(transfers_->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers_->multi, &count)) {
        if (message->msg == CURLMSG_DONE) {
            // Both arguments are read out of the message before finish() removes the handle, which
            // ends the message's life.
            transfers_->finish(message->easy_handle, message->data.result);
        }
    }
}

int Web::openRequests() const {
    return transfers_ ? static_cast<int>(transfers_->open.size()) : 0;
}

}  // namespace engine
