#pragma once
// Plays a shipped video ("Videos/" + the scripts' path) inside an interface
// panel: the scripts write "state" with "isDirty" to open, play, pause, resume,
// stop or close it; until the video shows, the panel shows the still picture
// "sprite" names. The end of the video raises the video-player event
// {path, Finished}. A path that would leave "Videos/" opens nothing.
#include <memory>
#include <string>

#include "gui/core/qor_gui_control.h"
#include "platform/media/video_player.h"
#include "script/qor_unity_object_id.h"

namespace qor {

enum class MediaControlState : int { None = 0, Open = 1, Close = 2, Play = 3, Stop = 4, Pause = 5, Resume = 6 };

class MediaControl final : public QorGuiControl {
public:
    class Data : public QorGuiControlData {
    public:
        std::string path;
        bool isDirty = false;
        int state = 0;
        QorUnityObjectId spriteInstanceId;
    };

    MediaControl() = default;
    MediaControl(const MediaControl& other) : QorGuiControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MediaControl>(*this); }

    // A relative path without "..", a scheme or a root stays under "Videos/".
    static bool IsShippedVideoPath(const std::string& path);

    void OpenMedia(const std::string& path, QorUnityObjectId sprite);
    void PlayMedia();
    void StopMedia();
    void CloseMedia();

    const std::string& path() const { return path_; }
    MediaControlState state() const { return state_; }
    // Taken from the control's object on first use; null when it has none.
    media::VideoPlayer* player();
    media::VideoDisplay* display();

    std::string luaMetaTableName() const override { return "MediaControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnDestroyed() override;

private:
    void OnPlayerEvent(media::VideoPlayerEventKind kind, media::VideoPlayerError error);

    engine::Handle<media::VideoDisplay> display_;
    engine::Handle<media::VideoPlayer> player_;
    std::string path_;
    MediaControlState state_ = MediaControlState::None;
    QorUnityObjectId spriteId_;
    // The player's listener this control added; 0 for none.
    int listener_ = 0;
    Data csharpData_, luaData_;
};

}  // namespace qor
