#pragma once
// A web request asked for by the scripts. Live, it goes out through the engine's
// web requests; in playback it sends nothing and takes its answer from the record.
#include <memory>
#include <string>

#include "data/load/qor_load_handle.h"
#include "runtime/loop/qor_web_response.h"

namespace qor {

namespace engine {
class WebRequest;
}

class QorWebLoadHandle final : public QorLoadHandle {
public:
    QorWebLoadHandle(QorLoadContext& context, std::string uri, std::string token, std::string verb,
                     std::string extraData, std::int32_t futureRef);
    ~QorWebLoadHandle() override;

    std::string ToString() const override { return "[Web] " + verb_ + " " + uri_; }
    const QorWebResponse& response() const { return response_; }
    QorLoadedHandleView View() const override;
    void CompleteLoadTask(lua_State* L) override;

    // Whether a bearer token may go to `uri`: only over https or to this machine.
    static bool MaySendToken(const std::string& uri);

protected:
    void DoLoad() override;
    bool IsLoaded(QorReplay* replay, QorFrameInfo& frame) override;

private:
    bool TakeRecorded(const QorFrameInfo& frame);
    std::string uri_;
    std::string token_;
    std::string verb_;
    std::string extraData_;
    std::int32_t futureRef_;
    std::shared_ptr<engine::WebRequest> request_;
    QorWebResponse response_;
    // Answered without a request (a token refused).
    bool answered_ = false;
    // Started in playback: the record answers.
    bool fromRecord_ = false;
};

}  // namespace qor
