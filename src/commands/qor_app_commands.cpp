/*
 * Gives Lua scripts commands that act on the program itself: clipboard, links, quitting and
 * restarting, language, input mode, video and debug drawings. A create function copies the table's
 * fields into a pooled command, whose Act later makes the call and whose Clear runs when the
 * command is deleted. Null results stand for a command kind the table names but the code does not
 * know. Links pass through QorOpenUrl, which decides by replay state and by a list of schemes
 * whether anything is opened.
 */
#include "commands/qor_app_commands.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "commands/qor_command_fields.h"
#include "data/load/qor_addressables.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/engine_log.h"
#include "platform/qlua/lua_stack_check.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/loop/qor_debug_draw.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_unity_manager.h"
#include "script/localization_lua.h"
#include "script/qor_lua_lib.h"
#include "services/media/qor_disk_utl.h"
#include "services/media/qor_unity_video_player.h"

namespace qor {

namespace {

using L_ = QorLuaLib;
using Text = std::optional<std::string>;

// A missing launcher or play mode counts as no replay, so each step of the chain is tested before
// the next one is read.
bool InReplay() {
    const QorGameLauncher* launcher = QorGameLauncher::instance;
    return launcher != nullptr && launcher->playMode() != nullptr && launcher->playMode()->replayMode();
}

// A command whose run is one call with the fields it read; `Clear` is what its
// OnDelete puts back.
template <class Self>
class QorAppCommand : public QorScriptCommand<Self> {
protected:
    // Self must offer public Act and Clear functions, even empty ones, because this base calls
    // both. A Clear may be empty where the create function assigns every field anew or there are
    // no fields.
    void DoRun(lua_State* lua) override { static_cast<Self*>(this)->Act(lua); }
    void OnDelete() override { static_cast<Self*>(this)->Clear(); }
};

class QorScriptCommand_SetLoadingCapacity final : public QorAppCommand<QorScriptCommand_SetLoadingCapacity> {
public:
    std::int32_t capacity = 0;
    void Act(lua_State*) { QorAddressables::SetLoadingCapacity(capacity); }
    void Clear() {}
};

class QorScriptCommand_CopyToClipboard final : public QorAppCommand<QorScriptCommand_CopyToClipboard> {
public:
    std::string text;
    // The clipboard is the program's own, so a replay copies as its run did.
    void Act(lua_State*) { engine::Application::SetClipboard(text); }
    void Clear() { text.clear(); }
};

class QorScriptCommand_DiskUtl final : public QorAppCommand<QorScriptCommand_DiskUtl> {
public:
    std::int32_t operation = 0;
    void Act(lua_State*) {
        // Only operation 1 does anything; a command with another number is still created and runs
        // without effect.
        if (operation == 1) QorDiskUtl::CheckAvailableSpace();
    }
    void Clear() {}
};

class QorScriptCommand_OpenUrl final : public QorAppCommand<QorScriptCommand_OpenUrl> {
public:
    Text url;
    // A missing url becomes the empty text, which has no scheme, so outside a replay QorOpenUrl
    // refuses it and logs that.
    void Act(lua_State*) { QorOpenUrl(url.value_or("")); }
    void Clear() {}
};

class QorScriptCommand_QuitGame final : public QorAppCommand<QorScriptCommand_QuitGame> {
public:
    void Act(lua_State*) { engine::Application::Quit(0); }
    void Clear() {}
};

class QorScriptCommand_RestartGame final : public QorAppCommand<QorScriptCommand_RestartGame> {
public:
    void Act(lua_State*) {
        // Without a manager instance the request is dropped silently.
        if (QorUnityManager* driver = QorUnityManager::instance) driver->RestartGameInTheEndOfTheFrame();
    }
    void Clear() {}
};

// Notifications: the fields are read and dropped; running does nothing.
class QorScriptCommand_ScheduleNotification final : public QorAppCommand<QorScriptCommand_ScheduleNotification> {
public:
    void Act(lua_State*) {}
    void Clear() {}
};

class QorScriptCommand_RemoveNotification final : public QorAppCommand<QorScriptCommand_RemoveNotification> {
public:
    Text id;
    void Act(lua_State*) {}
    void Clear() {}
};

class QorScriptCommand_SetInputMode final : public QorAppCommand<QorScriptCommand_SetInputMode> {
public:
    QorInputMode mode = QorInputMode::None;
    void Act(lua_State*) {
        const QorGameLauncher* launcher = QorGameLauncher::instance;
        QorPlayMode* playMode = launcher != nullptr ? launcher->playMode() : nullptr;
        // The play mode may have no input manager or one of another type; the cast gives null for
        // both, and the mode change is then ignored without a log line.
        auto* input = playMode != nullptr ? dynamic_cast<QorInputManager*>(playMode->inputManager()) : nullptr;
        if (input != nullptr) input->SetInputMode(mode);
    }
    void Clear() { mode = QorInputMode::None; }
};

class QorScriptCommand_SetLanguage final : public QorAppCommand<QorScriptCommand_SetLanguage> {
public:
    QorLanguageIdentifier identifier;
    void Act(lua_State*) { QorLocalizationManager::SetLanguage(identifier); }
    // Puts back a default identifier, so the pooled object does not hold on to the last language
    // chosen.
    void Clear() { identifier = QorLanguageIdentifier(); }
};

class QorScriptCommand_VideoPlayer final : public QorAppCommand<QorScriptCommand_VideoPlayer> {
public:
    // These numbers are what scripts send as "commandType", so a value must keep its number when
    // the list changes. The range test in Act also relies on Open to Pause being consecutive.
    enum class CommandType : std::int32_t {
        None = 0,
        PlayDisk = 1,
        Open = 2,
        PlayAlreadyOpen = 3,
        Stop = 4,
        Close = 5,
        CloseAll = 6,
        Pause = 7
    };
    CommandType command = CommandType::None;
    std::string path;
    std::int32_t channelID = 0;
    bool loop = false;
    void Act(lua_State*) {
        QorUnityVideoPlayer* player = QorUnityVideoPlayer::instance;
        // Tells the commands that need a player from those that do nothing anyway. Without a
        // player, Pause (7) logs an error, while PlayDisk (1) or an unknown number such as 9
        // returns quietly; with a player, those two end in the switch's default.
        const bool acts = command >= CommandType::Open && command <= CommandType::Pause;
        if (player == nullptr) {
            if (acts)
                QorLogger::Error({"QOR", "Video"}, "There is no video player for video command {0}.",
                                 static_cast<std::int32_t>(command));
            return;
        }
        switch (command) {
            case CommandType::Open: player->Open(path, loop); break;
            // Opening and playing are separate steps: the loop flag is used by Open only, the
            // channel by this case only, and the path by every case but CloseAll.
            case CommandType::PlayAlreadyOpen: player->PlayTheOpened(path, channelID); break;
            case CommandType::Stop: player->Stop(path); break;
            case CommandType::Close: player->Close(path); break;
            case CommandType::CloseAll: player->CloseAll(); break;
            case CommandType::Pause: player->Pause(path); break;
            default: break;
        }
    }
    void Clear() {}
};

// Debug drawings: one command per shape, drawn for the current engine frame.
template <class Self>
class QorDebugDrawCommand : public QorAppCommand<Self> {
public:
    FColor color;
    // Nothing to put back: the Read of each shape assigns all the fields it draws with, colour
    // included. A new shape has to do the same, or it would draw with values from an earlier use.
    void Clear() {}
};

class QorScriptCommand_DebugDraw_DrawLine final : public QorDebugDrawCommand<QorScriptCommand_DebugDraw_DrawLine> {
public:
    FVector3 start, end;
    void Read(const QorCommandFields& f) {
        start = f.Vector3("p0");
        end = f.Vector3("p1");
        color = f.Color("color");
    }
    void Act(lua_State*) { QorDebugDraw::DrawLine(start, end, color); }
};

class QorScriptCommand_DebugDraw_DrawWireCube final
    : public QorDebugDrawCommand<QorScriptCommand_DebugDraw_DrawWireCube> {
public:
    FVector3 center, size;
    void Read(const QorCommandFields& f) {
        center = f.Vector3("center");
        size = f.Vector3("size");
        color = f.Color("color");
    }
    void Act(lua_State*) { QorDebugDraw::DrawWireCube(center, size, color); }
};

class QorScriptCommand_DebugDraw_DrawWireSphere final
    : public QorDebugDrawCommand<QorScriptCommand_DebugDraw_DrawWireSphere> {
public:
    FVector3 center;
    fix radius;
    void Read(const QorCommandFields& f) {
        center = f.Vector3("center");
        radius = f.Number("radius");
        color = f.Color("color");
    }
    void Act(lua_State*) { QorDebugDraw::DrawWireSphere(center, radius, color, 16); }
};

class QorScriptCommand_DebugDraw_DrawCross final : public QorDebugDrawCommand<QorScriptCommand_DebugDraw_DrawCross> {
public:
    FVector3 position;
    fix size;
    void Read(const QorCommandFields& f) {
        position = f.Vector3("position");
        size = f.Number("size");
        color = f.Color("color");
    }
    void Act(lua_State*) { QorDebugDraw::DrawCross(position, size, color); }
};

class QorScriptCommand_DebugDraw_DrawCircle final : public QorDebugDrawCommand<QorScriptCommand_DebugDraw_DrawCircle> {
public:
    FVector3 position;
    fix radius;
    FQuaternion quaternion;
    void Read(const QorCommandFields& f) {
        position = f.Vector3("position");
        radius = f.Number("radius");
        quaternion = f.Quaternion("quaternion");
        color = f.Color("color");
    }
    void Act(lua_State*) { QorDebugDraw::DrawCircle(position, radius, quaternion, color, 16); }
};

class QorScriptCommand_DebugDraw_DrawCircularSector final
    : public QorDebugDrawCommand<QorScriptCommand_DebugDraw_DrawCircularSector> {
public:
    FVector3 position;
    fix radius, startDegree, rotateDegree;
    FQuaternion quaternion;
    void Read(const QorCommandFields& f) {
        position = f.Vector3("position");
        radius = f.Number("radius");
        startDegree = f.Number("startDegree");
        rotateDegree = f.Number("rotateDegree");
        quaternion = f.Quaternion("quaternion");
        color = f.Color("color");
    }
    // The quaternion goes between the radius and the two angles. Radius and angles share one type,
    // so the compiler would not notice if they were swapped.
    void Act(lua_State*) {
        QorDebugDraw::DrawCircularSector(position, radius, quaternion, startDegree, rotateDegree, color, 16);
    }
};

template <class Command>
Command* New() {
    return QorScriptCommandManager::CreateCommand<Command>();
}

template <class Command>
QorScriptCommand<>* NewRead(const QorCommandFields& f) {
    // The fields are read before the command is returned, so it leaves here complete and does not
    // need the Lua table when it runs.
    Command* command = New<Command>();
    command->Read(f);
    return command;
}

// A creator that is one function of the table's fields.
template <QorScriptCommand<>* (*Create)(lua_State*, const QorCommandFields&)>
class QorAppCommandCreator final : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override {
        const QorLuaStackCheck check(lua);
        // The create function is a template argument, so the creator keeps no state. The field
        // reader works on the table on top of the stack, which therefore has to stay there for the
        // whole call.
        return Create(lua, QorCommandFields(lua));
    }
};

QorScriptCommand<>* CreateAsset(lua_State*, const QorCommandFields& f) {
    // Only command type 0 exists. The test comes before New, so no pooled object is taken for a
    // table that is turned down.
    if (f.Int("commandType") != 0) return nullptr;
    auto* command = New<QorScriptCommand_SetLoadingCapacity>();
    command->capacity = f.Int("capacity");
    return command;
}

QorScriptCommand<>* CreateCopyToClipboard(lua_State*, const QorCommandFields& f) {
    auto* command = New<QorScriptCommand_CopyToClipboard>();
    command->text = f.Text("text").value_or("");
    return command;
}

QorScriptCommand<>* CreateDebugDraw(lua_State*, const QorCommandFields& f) {
    // The number picks the shape, and each shape reads its own field names: 0 needs "p0" and "p1",
    // for instance, while 3 needs "position" and "size". Any other number gives no command.
    switch (f.Int("drawType")) {
        case 0: return NewRead<QorScriptCommand_DebugDraw_DrawLine>(f);
        case 1: return NewRead<QorScriptCommand_DebugDraw_DrawWireCube>(f);
        case 2: return NewRead<QorScriptCommand_DebugDraw_DrawWireSphere>(f);
        case 3: return NewRead<QorScriptCommand_DebugDraw_DrawCross>(f);
        case 4: return NewRead<QorScriptCommand_DebugDraw_DrawCircle>(f);
        case 5: return NewRead<QorScriptCommand_DebugDraw_DrawCircularSector>(f);
        default: return nullptr;
    }
}

QorScriptCommand<>* CreateDiskUtl(lua_State*, const QorCommandFields& f) {
    auto* command = New<QorScriptCommand_DiskUtl>();
    // The number is stored unchecked; which operations have an effect is decided when the command
    // runs.
    command->operation = f.Int("operation");
    return command;
}

QorScriptCommand<>* CreateOpenUrl(lua_State*, const QorCommandFields& f) {
    auto* command = New<QorScriptCommand_OpenUrl>();
    command->url = f.Text("url");
    return command;
}

QorScriptCommand<>* CreateQuitGame(lua_State*, const QorCommandFields&) { return New<QorScriptCommand_QuitGame>(); }

QorScriptCommand<>* CreateRestartGame(lua_State*, const QorCommandFields&) {
    return New<QorScriptCommand_RestartGame>();
}

// A text, or the localised text of a key table; anything else is logged and empty.
std::string NotificationText(lua_State* L, const char* field) {
    const QorLuaStackCheck check(L);
    L_::lua_getfield(L, -1, field);
    const int type = L_::lua_type(L, -1);
    std::string text;
    // In Lua's type numbering 5 is a table and 4 a string. A number (3) is not turned into text
    // but logged, and so is a missing field, whose type is nil (0).
    if (type == 5) {
        text = QorLocalizationManager::LocalizeString(PopFromLua<QorLocalizationKeyRef>(L));
    } else if (type == 4) {
        text = L_::lua_tostring(L, -1).value_or("");
    } else {
        engine::LogError("ScheduleNotification GetField error: Invalid lua value type(" + std::to_string(type) +
                         ") for field(" + field + ")");
    }
    L_::lua_pop(L, 1);
    return text;
}

QorScriptCommand<>* CreateScheduleNotification(lua_State* L, const QorCommandFields& f) {
    (void)f.Text("id");
    (void)f.Number("interval");
    (void)f.Truthy("showInForeground");
    // The texts are dropped, but reading them still has an effect: a table without a "body", for
    // example, logs an error here, at creation, although running the command does nothing.
    for (const char* field : {"title", "subtitle", "body"}) (void)NotificationText(L, field);
    return New<QorScriptCommand_ScheduleNotification>();
}

QorScriptCommand<>* CreateRemoveNotification(lua_State*, const QorCommandFields& f) {
    auto* command = New<QorScriptCommand_RemoveNotification>();
    command->id = f.Text("id");
    return command;
}

QorScriptCommand<>* CreateSetInputMode(lua_State*, const QorCommandFields& f) {
    auto* command = New<QorScriptCommand_SetInputMode>();
    // The script's number becomes the mode without a range check here; it reaches the input
    // manager only when the command runs.
    command->mode = static_cast<QorInputMode>(f.Int("mode"));
    return command;
}

QorScriptCommand<>* CreateSetLanguage(lua_State* L, const QorCommandFields&) {
    const QorLuaStackCheck check(L);
    auto* command = New<QorScriptCommand_SetLanguage>();
    // Works on the Lua state directly, because the conversion to an identifier takes the value
    // from the top of the stack and not from a field reader.
    L_::lua_getfield(L, -1, "language");
    command->identifier = PopFromLua<QorLanguageIdentifier>(L);
    L_::lua_pop(L, 1);
    return command;
}

QorScriptCommand<>* CreateVideoPlayer(lua_State*, const QorCommandFields& f) {
    // All four fields are set whatever the command type, since Clear resets none of them and a
    // path or loop flag of the previous use would otherwise remain.
    auto* command = New<QorScriptCommand_VideoPlayer>();
    command->command = static_cast<QorScriptCommand_VideoPlayer::CommandType>(f.Int("commandType"));
    command->path = f.Text("path").value_or("");
    command->channelID = f.Int("channelID");
    command->loop = f.IsTrue("loop");
    return command;
}

template <QorScriptCommand<>* (*Create)(lua_State*, const QorCommandFields&)>
QorScriptCommandCreatorEntry Entry(const char* luaName) {
    // The create function is part of the creator's type, so this factory has nothing to capture
    // and each entry gets its own creator type.
    return {luaName, [] { return std::make_unique<QorAppCommandCreator<Create>>(); }};
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold for bytes beyond ASCII.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<std::string>& QorOpenUrlSchemes() {
    // The list is handed out by reference, so a caller can add or remove schemes, and the change
    // counts from the next QorOpenUrl on.
    static std::vector<std::string> schemes{"http", "https"};
    return schemes;
}

// True means the url was handed to the engine, not that a page was shown. False comes without a
// log line in a replay and with one when the scheme is refused.
bool QorOpenUrl(const std::string& url) {
    // A replay opens nothing outside the program.
    if (InReplay()) return false;
    const std::size_t colon = url.find(':');
    // The scheme is what stands before the first colon: "HTTPS:page" gives "HTTPS", while "page"
    // has no colon and gives an empty scheme, which is refused.
    std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
    // A scheme must start with a letter and go on with letters, digits, plus, minus or dot, so
    // "1http" fails here and "ht tp" fails in the loop below.
    bool wellFormed = !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme[0])) != 0;
    for (const char c : scheme) {
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
        wellFormed = wellFormed && ok;
    }
    // Lowered only after the character test; the comparison then ignores case, and "HTTPS" matches
    // the list's "https".
    scheme = Lower(scheme);
    bool allowed = false;
    // List entries are lowered too, so they may be written in any case. Because a badly formed
    // scheme never matches, even an empty entry in the list would not let a url without a scheme
    // through.
    for (const std::string& s : QorOpenUrlSchemes()) allowed = allowed || (wellFormed && Lower(s) == scheme);
    if (!allowed) {
        // A badly formed scheme is logged as "(none)" and its raw text stays out of the log.
        QorLogger::Error({"QOR", "Application"}, "openUrl refused: the scheme '{0}' is not one the program opens.",
                         wellFormed ? scheme : std::string("(none)"));
        return false;
    }
    // The url goes on exactly as it came; only the copied scheme was lowered for the comparison.
    engine::Application::OpenURL(url);
    return true;
}

std::vector<QorScriptCommandCreatorEntry> QorAppCommands() {
    return {
        Entry<&CreateAsset>("asset"),
        Entry<&CreateCopyToClipboard>("copyToClipboard"),
        Entry<&CreateDebugDraw>("debugDraw"),
        Entry<&CreateDiskUtl>("diskUtl"),
        Entry<&CreateOpenUrl>("openUrl"),
        Entry<&CreateQuitGame>("quitGame"),
        Entry<&CreateRestartGame>("restartGame"),
        Entry<&CreateScheduleNotification>("scheduleNotification"),
        Entry<&CreateRemoveNotification>("removeNotification"),
        Entry<&CreateSetInputMode>("setInputMode"),
        Entry<&CreateSetLanguage>("setLanguage"),
        Entry<&CreateVideoPlayer>("videoPlayer"),
    };
}

}  // namespace qor
