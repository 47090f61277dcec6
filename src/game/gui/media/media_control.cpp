/*
 * Carries out the scripts' orders on a video player and display found on the same game object.
 * ThreadedPopFromLua reads path, state and sprite into luaData_, SetLuaData acts on them if they
 * are marked dirty, and GetCsharpData and ThreadedPushToLua report back. While path_ isn't empty a
 * video counts as open and the listener is attached; CloseMedia undoes both. The player's finish
 * comes in through OnPlayerEvent and reaches the scripts as a Finished event.
 */
#include "game/gui/media/media_control.h"

#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_object_registry.h"
#include "platform/engine/core/game_object.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_events.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kVideoTags{"Video"};

}  // namespace

// Accepts a relative path with forward slashes and refuses one that is empty, starts at the root,
// names a scheme or a drive letter, or climbs with a ".." segment.
bool MediaControl::IsShippedVideoPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find("://") != std::string::npos || path.find(':') == 1 || path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // A segment must be exactly ".." to be refused: "a/../b" fails at its second one, "a..b/c"
    // passes. After a trailing slash start equals the size, which compare still takes; beyond it
    // compare would throw.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

media::VideoPlayer* MediaControl::player() {
    if (!player_) player_ = gameObject().GetComponent<media::VideoPlayer>();
    return player_.get();
}

media::VideoDisplay* MediaControl::display() {
    if (!display_) display_ = gameObject().GetComponent<media::VideoDisplay>();
    return display_.get();
}

void MediaControl::OpenMedia(const std::string& path, QorUnityObjectId sprite) {
    // The open path again does nothing, even with another sprite. An empty path with nothing open
    // also ends here, without an error.
    if (path == path_ || !isActiveAndEnabled()) return;
    if (!IsShippedVideoPath(path)) {
        QorLogger::Error(kVideoTags, "Video error: {0}", path);
        return;
    }
    media::VideoPlayer* p = player();
    media::VideoDisplay* d = display();
    if (p == nullptr || d == nullptr) {
        QorLogger::Error(kVideoTags, "Video error: control '{0}' has no video player or display", ObjectName());
        return;
    }
    d->SetEnabled(false);
    // Set whatever Open brings, so after a player error the same path needs CloseMedia before it
    // is tried again.
    path_ = path;
    p->playOnAwake = false;
    if (sprite != spriteId_) {
        d->noDefaultDisplay = false;
        if (auto picture = QorGuiLookUpObject<engine::Sprite>(sprite))
            d->defaultTexture = picture->texture;
        else if (sprite.valid())
            QorLogger::Error(kVideoTags, "Video control '{0}': sprite {1} is no registered sprite", ObjectName(),
                             sprite.id);
        // Taken even when the lookup failed, so the error isn't logged again at the next open with
        // the same sprite.
        spriteId_ = sprite;
    }
    // One listener, though another path may open before this one is closed.
    p->RemoveListener(listener_);
    // The callback holds a bare this, so it must be removed before the control goes; OnDestroyed
    // sees to that through CloseMedia.
    listener_ = p->AddListener(
        [this](media::VideoPlayerEventKind kind, media::VideoPlayerError error) { OnPlayerEvent(kind, error); });
    p->Open("Videos/" + path);
}

void MediaControl::PlayMedia() {
    if (media::VideoDisplay* d = display()) d->SetEnabled(true);
    if (media::VideoPlayer* p = player()) p->Play();
}

// Also runs when a clip reaches its end. The path stays set, so a later Play order for it skips
// the opening.
void MediaControl::StopMedia() {
    if (media::VideoPlayer* p = player()) p->Stop();
    QorVideoPlayerEvent e;
    e.path = path_;
    e.eventType = VideoPlayerEventType::Finished;
    QorEventExtensions_Generated::Trigger(e);
}

void MediaControl::CloseMedia() {
    if (path_.empty()) return;
    if (media::VideoPlayer* p = player()) {
        // Comes before Close, so an event raised by closing can't come back here.
        p->RemoveListener(listener_);
        p->Close();
    }
    listener_ = 0;
    if (media::VideoDisplay* d = display()) d->SetEnabled(false);
    path_.clear();
}

void MediaControl::OnPlayerEvent(media::VideoPlayerEventKind kind, media::VideoPlayerError error) {
    if (kind == media::VideoPlayerEventKind::FinishedPlaying)
        StopMedia();
    else if (kind == media::VideoPlayerEventKind::Error)
        QorLogger::Error(kVideoTags, "Video error: {0}", media::VideoPlayerErrorName(error));
}

void MediaControl::OnDestroyed() {
    CloseMedia();
    QorGuiControl::OnDestroyed();
}

void MediaControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                    const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_pushstring(L, path_);
    Lua::lua_setfield(L, -2, "path");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "isDirty");
    Lua::lua_pushinteger(L, static_cast<int>(state_));
    Lua::lua_setfield(L, -2, "state");
    Lua::qor_lua_pushunityobject(L, spriteId_.id, QorUnityObjectId::INVALID_ID);
    Lua::lua_setfield(L, -2, "sprite");
}

QorGuiControlData& MediaControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "path", Lua::LUA_TSTRING, owner, [&] { luaData_.path = Lua::lua_tostring(L, -1).value_or(""); });
    QorReadLuaField(L, "state", Lua::LUA_TNUMBER, owner, [&] { luaData_.state = QorLuaValueHelper::ToInteger(L, -1); });
    Lua::lua_getfield(L, -1, "isDirty");
    luaData_.isDirty = Lua::lua_toboolean(L, -1) != 0;
    Lua::lua_pop(L, 1);
    // Cleared in the table so that an order is passed on once; SetLuaData clears its copy for the
    // same reason.
    if (luaData_.isDirty) {
        Lua::lua_pushboolean(L, false);
        Lua::lua_setfield(L, -2, "isDirty");
    }
    QorReadLuaField(L, "sprite", Lua::LUA_TUSERDATA, owner,
                    [&] { luaData_.spriteInstanceId = Lua::qor_lua_tounityobject(L, -1).objectId; });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void MediaControl::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    QorGuiControl::SetLuaData(data);
    if (!d.isDirty) return;
    d.isDirty = false;
    state_ = static_cast<MediaControlState>(d.state);
    switch (state_) {
        case MediaControlState::Open: OpenMedia(d.path, d.spriteInstanceId); break;
        case MediaControlState::Close: CloseMedia(); break;
        case MediaControlState::Play:
            // An already open path returns from OpenMedia at once, and PlayMedia then shows the
            // display that opening had hidden.
            OpenMedia(d.path, d.spriteInstanceId);
            PlayMedia();
            break;
        case MediaControlState::Stop:
            // StopMedia isn't used, so a stop the scripts ordered triggers no Finished event here.
            if (media::VideoPlayer* p = player()) p->Stop();
            break;
        case MediaControlState::Pause:
            if (media::VideoPlayer* p = player()) p->Pause();
            break;
        case MediaControlState::Resume:
            if (media::VideoPlayer* p = player()) p->Play();
            break;
        default: break;
    }
}

QorGuiControlData& MediaControl::GetCsharpData() {
    csharpData_.path = path_;
    // The last state ordered, not what the player is doing: it stays Play after a clip runs out.
    csharpData_.state = static_cast<int>(state_);
    return QorGuiControl::GetCsharpData();
}

void MediaControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    const auto& d = static_cast<const Data&>(data);
    Lua::lua_pushstring(L, d.path);
    Lua::lua_setfield(L, -2, "path");
    Lua::lua_pushinteger(L, d.state);
    Lua::lua_setfield(L, -2, "state");
    Lua::lua_pop(L, 1);
}

}  // namespace qor
