/*
 * Answers one web request of the scripts with a single QorWebResponse. DoLoad chooses the source
 * of the answer: an immediate refusal, a file of the content folder, a live request or, in
 * playback, the record. IsLoaded reports when response_ is filled, and View and CompleteLoadTask
 * then hand out that same field. Refusals and unreadable files become ordinary responses with a
 * connection error, so the script's future still completes, while an unknown verb throws in both
 * modes.
 */
#include "data/load/qor_web_load_handle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "foundation/errors/helpers_errors.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/web/content_file_url.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_frame_info.h"
#include "script/qor_lib.h"
#include "script/qor_lua_file_loader.h"

namespace qor {

namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host part of an http URI: no user, no port, no brackets.
std::string HostOf(const std::string& uri) {
    const std::size_t start = uri.find("://");
    if (start == std::string::npos) return {};
    std::string authority = uri.substr(start + 3, uri.find_first_of("/?#", start + 3) - (start + 3));
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // An IPv6 host contains colons, so it is taken from its brackets before the port is cut at the
    // first colon: "[::1]:80" gives "::1". An unclosed bracket gives no host.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return close == std::string::npos ? std::string{} : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

// 127.a.b.c, each part a number.
bool IsLoopbackV4(const std::string& host) {
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 1;
    bool digits = false;
    for (const char c : host) {
        if (c == '.') {
            if (!digits) return false;
            ++parts;
            digits = false;
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits = true;
        } else {
            return false;
        }
    }
    return parts == 4 && digits;
}

constexpr auto kConnectionError = static_cast<std::uint8_t>(engine::WebRequest::Result::ConnectionError);

// The answer to a file URL: the bytes of a file inside the content folder, and
// nothing of any other file.
QorWebResponse ReadContentFile(const std::string& uri, const std::string& verb) {
    if (verb != "GET") return {"", kConnectionError, 0, "A file URL is read with GET only"};
    const IQorLuaCollectionSource* source = QorService<IQorLuaCollectionSource>::get();
    const auto file = source != nullptr ? engine::FileInFolder(uri, source->streamingAssetsPath()) : std::nullopt;
    if (!file) return {"", kConnectionError, 0, "A file URL must name a file inside the content folder"};
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    // The size is checked before the buffer is allocated; a file of exactly the limit still
    // passes.
    if (ec || size > engine::WebRequest::kDefaultMaxBytes) {
        return {"", kConnectionError, 0, ec ? "The file cannot be read" : "The file is over the size limit"};
    }
    std::ifstream in(*file, std::ios::binary);
    std::string content(static_cast<std::size_t>(size), '\0');
    // This also catches a file that did not open, even one of size 0, because reading from a
    // failed stream fails. A file that shrank since its size was taken fails here too.
    if (!in.read(content.data(), static_cast<std::streamsize>(size))) {
        return {"", kConnectionError, 0, "The file cannot be read"};
    }
    return {std::move(content), static_cast<std::uint8_t>(engine::WebRequest::Result::Success), 0, ""};
}

}  // namespace

QorWebLoadHandle::QorWebLoadHandle(QorLoadContext& context, std::string uri, std::string token, std::string verb,
                                   std::string extraData, std::int32_t futureRef)
    : QorLoadHandle(context),
      uri_(std::move(uri)),
      token_(std::move(token)),
      verb_(std::move(verb)),
      extraData_(std::move(extraData)),
      futureRef_(futureRef) {}

QorWebLoadHandle::~QorWebLoadHandle() = default;

bool QorWebLoadHandle::MaySendToken(const std::string& uri) {
    const std::string lower = Lower(uri);
    if (lower.rfind("https://", 0) == 0) return true;
    if (lower.rfind("http://", 0) != 0) return false;
    const std::string host = HostOf(lower);
    return host == "localhost" || host == "::1" || IsLoopbackV4(host);
}

void QorWebLoadHandle::DoLoad() {
    // A start that fails live fails alike in playback, which sends nothing: the
    // run dropped the handle, so no record would ever finish it.
    fromRecord_ = context_.isPlaybackMode;
    if (verb_ != "GET" && verb_ != "POST" && verb_ != "PUT" && verb_ != "DELETE") {
        throw QorArgumentError("Unrecognized verb: '" + verb_ + "'", "info.verb");
    }
    // Stands before the file branch, so a token on a file URL is refused as well and the file is
    // not read.
    if (!token_.empty() && !MaySendToken(uri_)) {
        if (fromRecord_) return;
        // The token must not cross the network in the clear: nothing goes out.
        response_ = {"", static_cast<std::uint8_t>(engine::WebRequest::Result::ConnectionError), 0,
                     "A bearer token is sent over https only"};
        answered_ = true;
        return;
    }
    if (engine::IsFileUrl(uri_)) {
        if (fromRecord_) return;
        response_ = ReadContentFile(uri_, verb_);
        answered_ = true;
        return;
    }
    // Playback builds the request too and only checks it, so that a start that throws does so in
    // both modes. The unsent request is dropped on return and request_ stays empty.
    auto request = engine::WebRequest::Create(uri_, verb_);
    if (verb_ == "POST" || verb_ == "PUT") {
        request->SetRequestHeader("Content-Type", "application/json");
        request->SetBody(extraData_);
    }
    if (!token_.empty()) request->SetRequestHeader("Authorization", "Bearer " + token_);
    if (fromRecord_) {
        request->CheckSendable();
        return;
    }
    request->Send();
    request_ = std::move(request);
}

bool QorWebLoadHandle::TakeRecorded(const QorFrameInfo& frame) {
    // The record is keyed by handle id; until a frame lists this id the handle stays pending.
    const QorWebResponse* recorded = frame.loadedWebRequests.Find(id());
    if (recorded == nullptr) return false;
    response_ = *recorded;
    return true;
}

bool QorWebLoadHandle::IsLoaded(QorReplay*, QorFrameInfo& frame) {
    if (fromRecord_) return !frame.loadedWebRequests.empty() && TakeRecorded(frame);
    if (answered_) return true;
    if (!request_ || !request_->isDone()) return false;
    const auto& bytes = request_->bytes();
    // The bytes are a reference into the request, so they are copied out before the request is
    // released.
    response_ = {std::string(bytes.begin(), bytes.end()), static_cast<std::uint8_t>(request_->result()),
                 request_->responseCode(), request_->error()};
    request_.reset();
    return true;
}

QorLoadedHandleView QorWebLoadHandle::View() const {
    // The view points at response_ without copying it, so it must not outlive this handle.
    return {id(), QorLoadedHandleView::Kind::WebRequest, &response_, 0, {}};
}

void QorWebLoadHandle::CompleteLoadTask(lua_State* L) {
    QorLuaStackCheck check(L);
    QorLib::qor_complete_web_load(L, response_.content, response_.code, response_.error.c_str(), futureRef_);
}

}  // namespace qor
