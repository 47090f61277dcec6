/*
 * Reveals a text on a graphic step by step as scripts command it. ThreadedPopFromLua turns the Lua
 * command list into luaData_, SetLuaData carries the commands out, and the frame update drives
 * Tick, which calls Advance once an interval has passed. The text is cut into plain pieces and the
 * tags between them, and each partial text is rebuilt from these with its open tags closed. The
 * position in the pieces and the overall step count must move together, because the count alone
 * decides when playing finishes.
 */
#include "gui/controls/qor_gui_dynamic_typewriter.h"

#include <algorithm>

#include "foundation/engine_math/fconvert.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

// Bytes of the UTF-8 sequence a lead byte opens; stray bytes count alone.
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the highest range down, since a four-byte lead also passes the lower limits. The
    // lead 0xE2, for instance, gives 3.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Code points of four bytes take two UTF-16 units (a surrogate pair).
int Utf16Length(const std::string& text) {
    // An "a" followed by a four-byte emoji gives 1 + 2 = 3. A sequence cut off at the end of the
    // text still counts, as the index merely runs past the end.
    int units = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i])))
        units += SequenceLength(static_cast<unsigned char>(text[i])) == 4 ? 2 : 1;
    return units;
}

// The longest start of the text of at most `units` UTF-16 units that ends
// between code points, so half a surrogate pair waits for the next step.
std::string Utf16Prefix(const std::string& text, int units) {
    // For "a", a four-byte emoji and "b", a limit of 2 gives "a" alone, because the emoji needs
    // two units and one is left; a limit of 3 gives both.
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        const int take = n == 4 ? 2 : 1;
        if (take > units) break;
        units -= take;
        i = std::min(text.size(), i + n);
    }
    return text.substr(0, i);
}

// The end of the lazy match ".+?>" that starts after the "<" at `open`, or npos:
// at least one character, no line break, up to the nearest ">" after it.
std::size_t LazyTagEnd(const std::string& text, std::size_t open) {
    if (open + 1 >= text.size() || text[open + 1] == '\n') return std::string::npos;
    // Starts two past the "<" because the character right after it belongs to the tag whatever it
    // is: in "<>b>" the match ends at index 3, not 1.
    for (std::size_t j = open + 2; j < text.size(); ++j) {
        if (text[j] == '>') return j;
        if (text[j] == '\n') return std::string::npos;
    }
    return std::string::npos;
}

}  // namespace

// "a<b>x</b>" gives {1, 3} and {5, 4}. Matches do not overlap, and a "<" without an end is stepped
// over by one character, so a later tag is still found.
std::vector<QorTypewriterTags::Match> QorTypewriterTags::Find(const std::string& text) {
    std::vector<Match> matches;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        const std::size_t end = LazyTagEnd(text, i);
        if (end == std::string::npos) {
            ++i;
            continue;
        }
        matches.push_back({i, end - i + 1});
        i = end + 1;
    }
    return matches;
}

bool QorTypewriterTags::IsClosing(const std::string& tag) {
    for (std::size_t i = tag.find("</"); i != std::string::npos; i = tag.find("</", i + 1)) {
        // Starting at the slash demands a character between it and the ">", so "</b>" is closing
        // while "</>" is not and counts as opening in Advance.
        const std::size_t end = LazyTagEnd(tag, i + 1);
        if (end != std::string::npos) return true;
    }
    return false;
}

void QorGuiDynamicTypewriterControl::SetPlaying(bool value) {
    playing_ = value;
    // Marked dirty even when the value stays the same, so a Replay during playing also sends the
    // new whole text to the scripts.
    SetDataDirty();
}

void QorGuiDynamicTypewriterControl::ShowText(const std::string& text) {
    if (IQorGuiText* g = graphic()) g->SetText(text);
}

void QorGuiDynamicTypewriterControl::Replay(const std::string& text) {
    wholeText_ = text;
    SetPlaying(true);
    currentCharacterIndex_ = 0;
    // A full interval is already on the clock, so the first step comes with the next Tick instead
    // of one interval later. The pause state is left alone: a paused control stays paused.
    currentTime_ = characterInterval;
    ResetRuntimeData();
}

// Reached from the last step and from the script command alike; both show the whole text and raise
// the Complete event, even if nothing was playing.
void QorGuiDynamicTypewriterControl::FinishPlaying() {
    SetPlaying(false);
    currentCharacterIndex_ = -1;
    currentTime_ = 0.0f;
    ShowText(wholeText_);
    AddGuiEvent(std::make_shared<QorGuiControlCompleteEvent>());
}

// Unlike FinishPlaying it raises no event and also lifts a pause. The whole text is kept, so a
// later FinishPlaying shows it again.
void QorGuiDynamicTypewriterControl::Clear() {
    SetPlaying(false);
    pause_ = false;
    currentCharacterIndex_ = -1;
    currentTime_ = 0.0f;
    ShowText({});
}

// Leaves one piece more than tags, piece i standing before tag i: "a<b>x</b>" becomes "a", "x", ""
// and "<b>", "</b>". Advance relies on this pairing for its indices.
void QorGuiDynamicTypewriterControl::ResetRuntimeData() {
    richTextTags_.clear();
    textList_.clear();
    std::size_t from = 0;
    for (const QorTypewriterTags::Match& m : QorTypewriterTags::Find(wholeText_)) {
        textList_.push_back(wholeText_.substr(from, m.begin - from));
        richTextTags_.push_back(wholeText_.substr(m.begin, m.length));
        from = m.begin + m.length;
    }
    textList_.push_back(wholeText_.substr(from));
    cleanTextLength_ = 0;
    // An empty piece counts as one because Advance spends a step on moving through it. The example
    // above gives 1 + 1 + 1 = 3.
    for (const std::string& piece : textList_) cleanTextLength_ += std::max(1, Utf16Length(piece));
    currentInListIndex_ = 1;
    currentListIndex_ = 0;
}

void QorGuiDynamicTypewriterControl::Advance() {
    // The last step goes through FinishPlaying: "abc" shows "a", then "ab", then the whole text.
    // An empty text has length 1 and finishes at its first step.
    if (currentCharacterIndex_ >= cleanTextLength_ - 1) {
        FinishPlaying();
        return;
    }
    const int last = static_cast<int>(textList_.size()) - 1;
    // Moves on by one piece at most. The new piece starts at 0 units, so this step reveals only
    // the tag before it; for "a<b>x</b>" the first step shows "a<b></b>".
    if (currentListIndex_ < last &&
        currentInListIndex_ >= Utf16Length(textList_[static_cast<std::size_t>(currentListIndex_)])) {
        currentInListIndex_ = 0;
        ++currentListIndex_;
    }
    std::string partial;
    int depth = 0;
    const auto addTag = [&](std::size_t i) {
        partial += richTextTags_[i];
        depth += QorTypewriterTags::IsClosing(richTextTags_[i]) ? -1 : 1;
    };
    const auto list = static_cast<std::size_t>(currentListIndex_);
    for (std::size_t i = 0; i < list; ++i) {
        partial += textList_[i];
        addTag(i);
    }
    partial += Utf16Prefix(textList_[list], currentInListIndex_);
    // Appends the tags still to come, without the text between them, until the open ones are
    // balanced: "<b>bold</b>" cut after two letters shows "<b>bo</b>". Tags opened on the way are
    // closed too.
    for (std::size_t i = list; depth > 0 && i < richTextTags_.size(); ++i) addTag(i);
    ShowText(partial);
    ++currentInListIndex_;
    ++currentCharacterIndex_;
}

void QorGuiDynamicTypewriterControl::Tick(float deltaTime) {
    currentTime_ += deltaTime;
    // Time also gathers while paused or idle, so a control resumed after a long pause steps at
    // once.
    if (currentTime_ < characterInterval) return;
    while (playing_ && !pause_) {
        // Surplus time is dropped: with an interval of 0.1, a frame of 0.25 makes one step, not
        // two.
        currentTime_ = 0.0f;
        if (currentCharacterIndex_ <= 0) ResetRuntimeData();
        Advance();
        // Holds only for an interval of zero or less, where the loop runs on until FinishPlaying
        // clears playing_ and the whole text appears in one frame.
        if (!(currentTime_ >= characterInterval)) break;
    }
}

void QorGuiDynamicTypewriterControl::OnUpdate() {
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Tick(loop->time().deltaTime());
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiDynamicTypewriterControl::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    // A missing graphic is logged and leaves the colour white; registration still goes ahead.
    if (IQorGuiText* g = graphic())
        data->color = FixedMathExtension::ToFColor(g->textColor());
    else
        QorLogger::Error(kTags, "No Text component found on typewriter component: " + ObjectName());
    return data;
}

void QorGuiDynamicTypewriterControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                      const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    QorRegisterTypewriterFields(L, own != nullptr ? own->color : FColor::white);
}

void QorRegisterTypewriterFields(lua_State* L, const FColor& color) {
    QorLuaStackCheck check(L);
    Lua::lua_pushstring(L, "");
    Lua::lua_setfield(L, -2, "text");
    Lua::qor_lua_setcolorfield(L, -1, "color", color);
    QorSetEmptyTableField(L, "commands");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "playing");
}

void QorPushTypewriterFields(lua_State* L, const QorGuiControl& control, const std::string& text, bool playing) {
    QorLuaStackCheck check(L);
    if (!control.PushTable(L)) return;
    Lua::lua_pushstring(L, text);
    Lua::lua_setfield(L, -2, "text");
    Lua::lua_pushboolean(L, playing);
    Lua::lua_setfield(L, -2, "playing");
    Lua::lua_pop(L, 1);
}

bool QorGuiDynamicTypewriterControl::ReadReplayText(lua_State* L, const std::string& owner, std::string& text) {
    QorLuaStackCheck check(L);
    bool has = false;
    int form = 0;
    QorReadLuaField(L, "text", Lua::LUA_TSTRING, owner, [&] {
        text = Lua::lua_tostring(L, -1).value_or("");
        has = true;
    });
    QorReadLuaField(L, "form", Lua::LUA_TNUMBER, owner, [&] { form = static_cast<int>(Lua::lua_tointeger(L, -1)); });
    if (!has) {
        QorLogger::Warning(kTags, "Control '" + owner + "' has a Replay command without text");
        return false;
    }
    IQorGuiText* g = graphic();
    // With form 1 on a localised graphic the text is a key to look up; otherwise it is shown as it
    // stands. A failed lookup throws to the caller.
    if (form == 1 && g != nullptr && g->localized())
        text = QorLocalizationManager::LocalizeString(QorLocalizationKeyRef{text});
    return true;
}

QorGuiControlData& QorGuiDynamicTypewriterControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    const FColor previous = luaData_.color;
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { luaData_.color = Lua::qor_lua_tocolor(L, -1); });
    // Starts each exchange with an empty list, so commands of an earlier one are not carried out
    // twice.
    luaData_.commands.clear();
    bool failed = false;
    QorDrainLuaList(L, "commands", owner, [&] {
        std::string type;
        QorReadLuaField(L, "type", Lua::LUA_TSTRING, owner, [&] { type = Lua::lua_tostring(L, -1).value_or(""); });
        if (type == "Replay") {
            std::string text;
            try {
                if (ReadReplayText(L, owner, text)) luaData_.commands.push_back(Command::Replay(std::move(text)));
            } catch (const std::exception& e) {
                // The service refuses lookups while it loads or switches language.
                QorLogger::Error(kTags, "Control '" + owner + "' could not localise its Replay text: " + e.what());
                failed = true;
            }
        } else if (type == "FinishPlaying") {
            luaData_.commands.push_back(Command::FinishPlaying());
        } else if (type == "Pause") {
            luaData_.commands.push_back(Command::Pause());
        } else if (type == "Clear") {
            luaData_.commands.push_back(Command::Clear());
        }
    });
    // One failed lookup voids the whole step: for a Clear followed by a Replay that cannot be
    // localised, neither runs and the colour goes back. A Replay without text drops only itself.
    if (failed) {
        luaData_.color = previous;
        luaData_.commands.clear();
    }
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiDynamicTypewriterControl::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    // The base step empties the command list, so it runs on a copy.
    const std::vector<Command> commands = d.commands;
    QorGuiControl::SetLuaData(data);
    if (IQorGuiText* g = graphic()) g->SetTextColor(FixedMathExtension::ToColor(d.color));
    // Run in the scripts' order, which matters: a Replay followed by FinishPlaying shows the new
    // text at once, while the reverse completes the old one first.
    for (const Command& c : commands) {
        switch (c.type) {
            case CommandType::Replay: Replay(c.wholeText); break;
            case CommandType::FinishPlaying: FinishPlaying(); break;
            case CommandType::Pause: Pause(); break;
            case CommandType::Clear: Clear(); break;
        }
    }
}

QorGuiControlData& QorGuiDynamicTypewriterControl::GetCsharpData() {
    // Reports the whole text, not the part shown so far.
    csharpData_.text = wholeText_;
    csharpData_.playing = playing_;
    return QorGuiControl::GetCsharpData();
}

void QorGuiDynamicTypewriterControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    const auto& d = static_cast<Data&>(data);
    QorPushTypewriterFields(L, *this, d.text, d.playing);
}

}  // namespace qor
