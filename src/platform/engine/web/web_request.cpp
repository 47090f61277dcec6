/*
 * Runs HTTP and file requests on libcurl, either blocking through Perform or spread over frames by
 * WebTransfers. Send hands a request to the current WebTransfers, whose Start builds the curl
 * handle and puts the request in pending_. Pump drives the transfers, Finish frees the curl
 * objects and moves the request to finished_, and a later step of Pump marks it done and raises
 * its completion. OnData collects the body on the way, and Outcome turns curl's code and the HTTP
 * status into an error text and a result. An empty error text is what marks success.
 */
#include "platform/engine/web/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/engine/base/engine_error.h"

namespace qor::engine {

namespace {

// Gives a reference to the pointer, so the constructor and destructor of WebTransfers can replace
// it.
WebTransfers*& Current() {
    static WebTransfers* current = nullptr;
    return current;
}

// The most a body reserves ahead on the length its answer announces.
constexpr std::size_t kLargestReserve = std::size_t{64} << 20;

// The class declarations hold curl handles as void*, so the header needs no curl include; the
// casts back are made here.
CURL* Easy(void* handle) { return static_cast<CURL*>(handle); }

void InitializeCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

// Held by a shared_ptr from the start, since Send calls shared_from_this. Only this form allows
// file URLs; Create passes webOnly as true, for GET too.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET", false));
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, const std::string& method) {
    if (method != "GET" && method != "HEAD" && method != "POST" && method != "PUT" && method != "DELETE") {
        throw EngineArgumentError("Unsupported web request method '" + method + "'");
    }
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), method, true));
}

WebRequest::~WebRequest() {
    if (easy_ != nullptr) curl_easy_cleanup(Easy(easy_));
    // Freed after the handle, which refers to the list without owning it. A null list is accepted.
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
    for (auto& [n, v] : headers_) {
        if (n == name) {
            v = std::move(value);
            return;
        }
    }
    headers_.emplace_back(name, std::move(value));
}

std::size_t WebRequest::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const std::size_t n = size * count;
    // Written as a subtraction because body size plus n could overflow. With a limit of 100 and 80
    // bytes held, a chunk of 30 is more than the 20 left and is refused whole. The limit must not
    // be set below the size already received while a transfer runs.
    if (n > request.maxBytes_ - request.body_.size()) {
        request.overLimit_ = true;
        return 0;  // stops the transfer
    }
    if (request.body_.empty() && request.easy_ != nullptr) {
        // One allocation for an announced length within the bounds, not a doubling
        // growth; a length that is a lie costs at most kLargestReserve.
        curl_off_t announced = -1;
        curl_easy_getinfo(Easy(request.easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0) {
            request.body_.reserve(std::min({static_cast<std::size_t>(announced), request.maxBytes_, kLargestReserve}));
        }
    }
    request.body_.insert(request.body_.end(), data, data + n);
    request.lastData_ = std::chrono::steady_clock::now();
    return n;
}

void WebRequest::Send() {
    WebTransfers* transfers = WebTransfers::instance();
    if (transfers == nullptr) throw EngineStateError("No web transfers are running");
    // Three signs of use: sentFrame_ stays set after Send, done_ covers a finished Perform, and
    // easy_ a transfer under way.
    if (sentFrame_ != 0 || done_ || easy_ != nullptr) throw EngineStateError("Web request was sent already");
    transfers->Start(shared_from_this());
}

void WebRequest::Abort() {
    if (done_ || transfers_ == nullptr) return;
    // Takes the request out of both lists first, so no later Pump finds it there.
    transfers_->Abort(*this);
    transfers_ = nullptr;
    done_ = true;
    error_ = "Aborted";
    result_ = Result::ConnectionError;
    body_.clear();
    // Also matters when another request's completion calls this in the same Pump: this request may
    // already be in that pass's list of due ones, and must then raise nothing.
    completed.Clear();
}

void WebRequest::CheckSendable() const {
    InitializeCurl();
    // A copy takes the settings and the curl handle, so this request stays unsent.
    WebRequest probe(url_, method_, webOnly_);
    probe.headers_ = headers_;
    probe.upload_ = upload_;
    probe.timeout_ = timeout_;
    probe.maxBytes_ = maxBytes_;
    // MakeEasy is where refused URLs and settings throw. The default stall limit serves, as no
    // running WebTransfers is needed and nothing is sent.
    CURL* easy = Easy(probe.MakeEasy(WebTransfers::Options{}.stallLimit));
    curl_easy_cleanup(easy);
    curl_slist_free_all(static_cast<curl_slist*>(probe.headerList_));
    // The list was freed above; left set, the probe's destructor would free it again.
    probe.headerList_ = nullptr;
}

void WebRequest::Perform() {
    if (sentFrame_ != 0 || done_ || easy_ != nullptr) throw EngineStateError("Web request was sent already");
    InitializeCurl();
    const WebTransfers* transfers = WebTransfers::instance();
    easy_ = MakeEasy(transfers != nullptr ? transfers->options().stallLimit : WebTransfers::Options{}.stallLimit);
    lastData_ = std::chrono::steady_clock::now();
    const CURLcode code = curl_easy_perform(Easy(easy_));
    // Must come before the cleanup below, because Outcome reads the status from easy_.
    auto [error, result] = Outcome(code);
    curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    curl_easy_cleanup(Easy(easy_));
    easy_ = nullptr;
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = nullptr;
    result_ = result;
    error_ = std::move(error);
    if (!error_.empty()) body_.clear();
    done_ = true;
}

// Returns a handle the caller owns and leaves the header list in headerList_. The handle points
// into this request (error buffer, upload bytes, write target), so the request must stay in place
// until the transfer ends. On a throw, the handle and a partly built list are already freed.
void* WebRequest::MakeEasy(std::chrono::milliseconds stallLimit) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) throw EngineStateError("Web request cannot start");
    const auto fail = [&](CURLcode code) {
        curl_easy_cleanup(easy);
        throw EngineArgumentError("Cannot request '" + url_ + "': " + curl_easy_strerror(code));
    };
    // curl_easy_setopt is variadic and converts nothing, so each value must be passed in the exact
    // type its option reads: long, curl_off_t or a pointer.
    const auto set = [&](CURLoption option, auto value) {
        const CURLcode code = curl_easy_setopt(easy, option, value);
        if (code != CURLE_OK) fail(code);
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PROTOCOLS_STR, webOnly_ ? "http,https" : "http,https,file");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 10L);
    // A server must not be able to send us to a local file.
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(stallLimit.count()));
    if (timeout_) set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_->count()));
    // PUT is sent as a POST with its verb replaced, which lets both upload from memory without a
    // read callback. curl does not copy these bytes, so upload_ must not change during the
    // transfer. The explicit size allows zero bytes within the body.
    if (method_ == "POST" || method_ == "PUT") {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, upload_.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_.size()));
        if (method_ == "PUT") set(CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (method_ == "DELETE") {
        set(CURLOPT_CUSTOMREQUEST, "DELETE");
        set(CURLOPT_NOBODY, 1L);
    } else if (method_ == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : headers_) {
        const std::string line = name + ": " + value;
        // On failure the old list is still valid and still ours, so it is freed here.
        curl_slist* next = curl_slist_append(headers, line.c_str());
        if (next == nullptr) {
            curl_slist_free_all(headers);
            curl_easy_cleanup(easy);
            throw EngineStateError("Web request cannot start");
        }
        headers = next;
    }
    if (headers != nullptr && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) != CURLE_OK) {
        curl_slist_free_all(headers);
        fail(CURLE_BAD_FUNCTION_ARGUMENT);
    }
    // Kept because curl uses the list without copying it until the transfer is over.
    headerList_ = headers;
    return easy;
}

std::pair<std::string, WebRequest::Result> WebRequest::Outcome(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // curl gives this code when the announced length is already too large, perhaps before OnData
    // saw a byte. It counts as the same failure as a body that outgrew the limit.
    if (code == CURLE_FILESIZE_EXCEEDED) overLimit_ = true;
    // Asked before the general error, since a stop from OnData reaches here only as a write error.
    if (overLimit_) {
        return {"Response is larger than " + std::to_string(maxBytes_) + " bytes", Result::ConnectionError};
    }
    if (code != CURLE_OK) {
        return {errorBuffer_[0] != '\0' ? errorBuffer_ : curl_easy_strerror(code), Result::ConnectionError};
    }
    long status = 0;
    curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &status);
    // Status 0 means no HTTP answer was involved, as with a file URL, and passes. 204 is a
    // success; 404 gives "HTTP 404".
    if (status != 0 && (status < 200 || status >= 300))
        return {"HTTP " + std::to_string(status), Result::ProtocolError};
    return {std::string(), Result::Success};
}

WebTransfers::WebTransfers(HostLoop& loop, Options options) : loop_(loop), options_(options) {
    InitializeCurl();
    multi_ = curl_multi_init();
    // Thrown before this object is made current or added to the loop, so nothing has to be undone.
    if (multi_ == nullptr) throw EngineStateError("Web transfers cannot start");
    previous_ = Current();
    Current() = this;
    loop_.AddListener(this);
}

WebTransfers::~WebTransfers() {
    loop_.RemoveListener(this);
    // Handles leave the multi handle before either is cleaned up. Dropped requests stay not done,
    // and their sentFrame_ keeps them from being sent again.
    for (const auto& request : pending_) {
        curl_multi_remove_handle(Multi(multi_), Easy(request->easy_));
        curl_easy_cleanup(Easy(request->easy_));
        request->easy_ = nullptr;
        request->transfers_ = nullptr;
    }
    for (const auto& request : finished_) request->transfers_ = nullptr;
    curl_multi_cleanup(Multi(multi_));
    // Brings back the instance found at construction, so nested ones must end newest first.
    Current() = previous_;
}

WebTransfers* WebTransfers::instance() { return Current(); }

void WebTransfers::Start(const std::shared_ptr<WebRequest>& request) {
    CURL* easy = Easy(request->MakeEasy(options_.stallLimit));
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        // easy_ and sentFrame_ are not set yet, so after this failure the request can be sent
        // again.
        curl_slist_free_all(static_cast<curl_slist*>(request->headerList_));
        request->headerList_ = nullptr;
        curl_easy_cleanup(easy);
        throw EngineStateError("Web request cannot start");
    }
    request->easy_ = easy;
    request->transfers_ = this;
    // The first frame that may complete the request: sent in frame 5, it stores 6. The result is
    // at least 1, because 0 stands for not sent.
    request->sentFrame_ = std::max<std::int64_t>(loop_.time().frameCount(), 0) + 1;
    request->lastData_ = std::chrono::steady_clock::now();
    pending_.push_back(request);
}

// Ends the transfer but leaves done_ false; Pump sets it when the completion is due. The status
// must be read before the handle is freed.
void WebTransfers::Finish(const std::shared_ptr<WebRequest>& request, std::string error, WebRequest::Result result) {
    curl_easy_getinfo(Easy(request->easy_), CURLINFO_RESPONSE_CODE, &request->responseCode_);
    curl_multi_remove_handle(Multi(multi_), Easy(request->easy_));
    curl_easy_cleanup(Easy(request->easy_));
    request->easy_ = nullptr;
    curl_slist_free_all(static_cast<curl_slist*>(request->headerList_));
    request->headerList_ = nullptr;
    request->result_ = result;
    request->error_ = std::move(error);
    if (!request->error_.empty()) request->body_.clear();
    std::erase(pending_, request);
    finished_.push_back(request);
}

void WebTransfers::Pump() {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(pending_.begin(), pending_.end(),
                                     [&](const auto& r) { return r->easy_ == message->easy_handle; });
        if (it == pending_.end()) continue;
        // A copy, because Finish erases the entry of pending_ that the iterator points to.
        const std::shared_ptr<WebRequest> request = *it;
        auto [error, result] = request->Outcome(message->data.result);
        Finish(request, std::move(error), result);
    }
    const auto now = std::chrono::steady_clock::now();
    // Walks a copy, as Finish takes requests out of pending_. lastData_ is set at Start, so time
    // spent connecting counts as silence too.
    for (const auto& request : std::vector(pending_)) {
        if (now - request->lastData_ > options_.stallLimit) {
            Finish(request, "No data received for " + std::to_string(options_.stallLimit.count()) + " ms",
                   WebRequest::Result::ConnectionError);
        }
    }
    // Completions may send new requests; those wait for a later frame.
    const std::int64_t frame = loop_.time().frameCount();
    std::vector<std::shared_ptr<WebRequest>> due;
    // Due requests leave finished_ before any callback runs, so a callback may send or abort
    // requests without disturbing this walk.
    std::erase_if(finished_, [&](const auto& r) {
        if (r->sentFrame_ > frame) return false;
        due.push_back(r);
        return true;
    });
    for (const auto& request : due) {
        // Set before the callbacks, so they see a done request, on which Abort does nothing.
        request->transfers_ = nullptr;
        request->done_ = true;
        request->completed.Invoke(*request);
        // Lets go of what the callbacks captured, which may include the request itself.
        request->completed.Clear();
    }
}

void WebTransfers::Abort(WebRequest& request) {
    // A request in finished_ has no handle any more, so only a pending one needs this.
    if (request.easy_ != nullptr) {
        curl_multi_remove_handle(Multi(multi_), Easy(request.easy_));
        curl_easy_cleanup(Easy(request.easy_));
        request.easy_ = nullptr;
    }
    curl_slist_free_all(static_cast<curl_slist*>(request.headerList_));
    request.headerList_ = nullptr;
    std::erase_if(pending_, [&](const auto& r) { return r.get() == &request; });
    std::erase_if(finished_, [&](const auto& r) { return r.get() == &request; });
}

void WebTransfers::Wait(std::chrono::milliseconds limit) {
    // Returns at once when requests are only waiting in finished_. Waiting moves no transfer on;
    // Pump must still be called.
    if (pending_.empty()) return;
    curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

}  // namespace qor::engine
