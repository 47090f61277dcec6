#pragma once
// The host engine's web requests: GET of http, https and file URLs, and GET,
// HEAD, POST, PUT and DELETE of http and https URLs with headers and a body.
// Transfers run on one libcurl multi handle that the host loop pumps once per frame
// (never blocking), and a request completes in a frame after the one that sent it,
// on the main thread, never inside Send. Perform is the one blocking form.
//
// Every transfer is bounded: it fails after `stallLimit` without a byte (30 s by
// default), after its own time-out when one is set, and as soon as its body grows
// past `maxBytes`. Redirects are followed to http and https only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/host_loop.h"

namespace qor::engine {

class WebTransfers;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;

    // The outcome of a request; the numbers are what a frame record stores.
    enum class Result : std::uint8_t { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3 };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A request with `method` ("GET", "HEAD", "POST", "PUT" or "DELETE") to an
    // http or https URL; EngineArgumentError for any other method. HEAD and
    // DELETE download nothing.
    static std::shared_ptr<WebRequest> Create(std::string url, const std::string& method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Settings take effect at Send.
    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    void SetMaxBytes(std::size_t maxBytes) { maxBytes_ = maxBytes; }
    // A header line to send; a later value for the same name replaces the earlier.
    void SetRequestHeader(const std::string& name, std::string value);
    // The bytes to upload (POST and PUT).
    void SetBody(std::string body) { upload_ = std::move(body); }
    // Starts the transfer on WebTransfers::instance(). EngineStateError when
    // there is none or the request was sent already; EngineArgumentError for a
    // URL the transfer library refuses.
    void Send();
    // Throws what Send would throw for this URL and these settings
    // (EngineArgumentError), sending nothing: a replay fails as its run did.
    void CheckSendable() const;
    // Runs the request to its end on the calling thread, without the pump, for a
    // check whose caller cannot go on before it answers. Bounded by the time-out
    // (the stall limit of the running transfers, else 30 s, when none is set).
    // `completed` is not raised. The same errors as Send, but it needs no
    // running transfers.
    void Perform();
    // Stops a request that was sent and is not done: it is done, failed with
    // "Aborted", and `completed` is not raised. Nothing for any other request.
    void Abort();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const { return done_; }
    // Done, with a 2xx answer (or a file read) and a complete body.
    bool succeeded() const { return done_ && error_.empty(); }
    // Empty unless the request failed: the transfer's own text, "HTTP <code>", or
    // the limit that stopped it.
    const std::string& error() const { return error_; }
    // The HTTP status of the last answer; 0 for file URLs or when none came.
    long responseCode() const { return responseCode_; }
    // Success, or which kind of failure: a transfer that got no complete answer
    // is a connection error, a non-2xx answer a protocol error.
    Result result() const { return result_; }
    // The failure was the body growing past `maxBytes` (a connection error by
    // result, the kind a frame record stores): callers tell it from the others by
    // this kind, never by the error text.
    bool overLimit() const { return done_ && overLimit_; }
    const std::vector<std::uint8_t>& bytes() const { return body_; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(body_); }

    // Raised once when the request is done, from WebTransfers::Pump.
    CallbackList<WebRequest&> completed;

private:
    friend class WebTransfers;
    // A transfer handle with every option of the request set; throws as Send.
    void* MakeEasy(std::chrono::milliseconds stallLimit);
    // The outcome of a finished transfer: the error text (empty on success) and the result.
    std::pair<std::string, Result> Outcome(int curlCode);
    WebRequest(std::string url, std::string method, bool webOnly)
        : url_(std::move(url)), method_(std::move(method)), webOnly_(webOnly) {}
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);

    std::string url_;
    std::string method_;
    bool webOnly_ = false;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string upload_;
    void* headerList_ = nullptr;  // curl_slist*, while sent
    std::optional<std::chrono::milliseconds> timeout_;
    std::size_t maxBytes_ = kDefaultMaxBytes;
    void* easy_ = nullptr;               // CURL*, while sent and not done
    WebTransfers* transfers_ = nullptr;  // while sent and not done
    char errorBuffer_[256] = {};
    std::vector<std::uint8_t> body_;
    bool overLimit_ = false;
    std::chrono::steady_clock::time_point lastData_{};
    std::int64_t sentFrame_ = 0;
    bool done_ = false;
    std::string error_;
    long responseCode_ = 0;
    Result result_ = Result::InProgress;
};

// The pump of every pending request. One at a time: the newest is instance()
// until it ends; it adds itself to the host loop given and pumps in its updates.
class WebTransfers final : public FrameListener {
public:
    struct Options {
        // A transfer fails after this long without receiving a byte.
        std::chrono::milliseconds stallLimit{std::chrono::seconds(30)};
    };

    explicit WebTransfers(HostLoop& loop) : WebTransfers(loop, Options{}) {}
    WebTransfers(HostLoop& loop, Options options);
    // Pending requests are dropped without completing.
    ~WebTransfers() override;
    WebTransfers(const WebTransfers&) = delete;
    WebTransfers& operator=(const WebTransfers&) = delete;

    // Valid until that object ends; null when there is none.
    static WebTransfers* instance();

    // Moves every transfer on without blocking, then raises the completion of each
    // finished request that was sent before the current frame.
    void Pump();
    void FrameUpdate() override { Pump(); }
    // Blocks until a transfer has something to do or `limit` has passed (test and
    // tool loops that tick the host loop until requests finish).
    void Wait(std::chrono::milliseconds limit);

    std::size_t pendingCount() const { return pending_.size() + finished_.size(); }
    const Options& options() const { return options_; }

private:
    friend class WebRequest;
    void Start(const std::shared_ptr<WebRequest>& request);
    void Finish(const std::shared_ptr<WebRequest>& request, std::string error, WebRequest::Result result);
    void Abort(WebRequest& request);

    HostLoop& loop_;
    Options options_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::shared_ptr<WebRequest>> pending_;
    std::vector<std::shared_ptr<WebRequest>> finished_;
    WebTransfers* previous_ = nullptr;
};

}  // namespace qor::engine
