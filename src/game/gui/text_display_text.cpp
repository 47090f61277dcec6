/*
 * Runs a caption through two timers that Tick advances each frame, one revealing characters and
 * the other hiding them again. Both work on words_: Advance moves currentIndex_ along it,
 * VanishStep sets alphas in it to 0, and Show rebuilds the label's string from it. FinishPlaying
 * joins the two phases by showing everything, raising the complete event and starting the stay.
 * Script commands are parsed into luaData_ by ThreadedPopFromLua and carried out in their order by
 * SetLuaData.
 */
#include "game/gui/text_display_text.h"

#include <algorithm>

#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_logger.h"
#include "gui/controls/qor_gui_dynamic_typewriter.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/engine/base/random.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

const std::vector<std::string> kTags{"QOR", "Gui"};

// Bytes of the UTF-8 sequence a lead byte opens; stray bytes count alone.
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the highest bound down, because a lead byte of a longer sequence also passes the
    // lower tests. For example, 0xE2 gives 3 here but would give 2 if the 0xC0 test came first.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<TextDisplayText::Word> Split(const std::string& text) {
    std::vector<TextDisplayText::Word> words;
    for (std::size_t i = 0; i < text.size();) {
        // Capped at the bytes left, so a sequence cut off at the end of the text becomes a shorter
        // last word and i stops exactly at the size.
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        words.push_back({255, text.substr(i, n)});
        i += n;
    }
    return words;
}

}  // namespace

// Copies the settings only. Words, timers and the playing and vanishing state start from their
// defaults, so a clone of a running caption is idle. A new setting has to be added to this list,
// or clones will get its default.
TextDisplayText::TextDisplayText(const TextDisplayText& other)
    : QorGuiControl(other),
      label(other.label),
      characterInterval(other.characterInterval),
      disappearInterval(other.disappearInterval),
      disappearCount(other.disappearCount),
      stayTime(other.stayTime),
      characterSound(other.characterSound) {}

// Any further handle that this class gains has to be passed to remap here too.
void TextDisplayText::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiControl::RemapReferences(remap);
    remap(label);
}

void TextDisplayText::SetPlaying(bool value) {
    // Marks the data dirty only on a real change, so replaying a caption that is already playing
    // does not mark it here.
    if (playing_ != value) SetDataDirty();
    playing_ = value;
}

void TextDisplayText::Show(std::size_t n) {
    shown_.clear();
    // Callers may ask for more than there is; an empty word list gives an empty label.
    n = std::min(n, words_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Word& w = words_[i];
        // A vanished character stays in the string inside its tags. With alpha 0 the opening tag
        // reads <alpha=#00>.
        if (w.alpha < 255) {
            // The alpha written with at least two digits.
            shown_ += "<alpha=#";
            if (w.alpha < 10) shown_ += '0';
            shown_ += std::to_string(w.alpha);
            shown_ += '>';
            shown_ += w.character;
            shown_ += "</color>";
        } else {
            shown_ += w.character;
        }
    }
    if (RichText* l = label.get()) l->SetText(shown_);
}

// Cancels a running vanish and lifts a pause. The label is not touched here, so it keeps its old
// text until the first step.
void TextDisplayText::Replay(const std::string& text) {
    vanish_ = Vanish::None;
    words_ = Split(text);
    SetPlaying(true);
    paused_ = false;
    currentIndex_ = 0;
    // The first step comes on the next frame.
    currentTime_ = characterInterval;
}

void TextDisplayText::FinishPlaying() {
    SetPlaying(false);
    paused_ = false;
    // An index of -1 means that no reveal is under way, which VanishStep takes as the whole text
    // being on show.
    currentIndex_ = -1;
    currentTime_ = 0.0f;
    Show(words_.size());
    // Raised on every call, whether the text ran to its end or a script asked for the finish.
    AddGuiEvent(std::make_shared<QorGuiControlCompleteEvent>());
    Disappear();
}

void TextDisplayText::Disappear() {
    vanish_ = Vanish::Stay;
    vanishWait_ = 0.0f;
    hiddenCount_ = 0;
}

void TextDisplayText::Clear() {
    vanish_ = Vanish::None;
    SetPlaying(false);
    paused_ = false;
    currentIndex_ = -1;
    currentTime_ = 0.0f;
    words_.clear();
    Show(0);
}

// Replay leaves the index at 0 and it is raised before use. A text of three characters therefore
// shows two, then three, and finishes on the third step; an empty text finishes on the first.
void TextDisplayText::Advance() {
    ++currentIndex_;
    if (currentIndex_ >= static_cast<int>(words_.size())) {
        FinishPlaying();
        return;
    }
    Show(static_cast<std::size_t>(currentIndex_) + 1);
    if (characterSound.eventId != 0) {
        // Filled only while the list is empty, so a later change to characterSound does not reach
        // a list that already holds the sound.
        if (sound_.empty()) sound_.push_back(characterSound);
        PostSoundEvents(sound_);
    }
}

// Hides up to disappearCount visible characters in one pass, which needs a count above 0 to make
// progress. Each skip lowers the bound by one and each hide raises it by one. With ten visible, a
// count of 5 and hiddenCount_ at 0, the bound starts at 5; after five skips in a row it is 0, and
// the sixth character is hidden without a draw.
void TextDisplayText::VanishStep() {
    const int n = static_cast<int>(words_.size());
    int hidden = 0, skipped = 0;
    for (Word& w : words_) {
        if (hidden >= disappearCount) break;
        if (w.alpha < 255) continue;
        // Clamped because it goes negative near the end: with ten words, six of them hidden and a
        // count of 5, it starts at -1, so the next visible character is hidden at once.
        const int bound = std::max(0, n + hidden - hiddenCount_ - skipped - disappearCount);
        if ((bound > 0 ? engine::Random::Range(0, bound) : 0) == 0) {
            w.alpha = 0;
            ++hidden;
        } else {
            ++skipped;
        }
    }
    hiddenCount_ += hidden;
    // If vanishing was started during a reveal, only the revealed part is shown, though characters
    // further on may already have been hidden.
    Show(currentIndex_ < 0 ? words_.size() : static_cast<std::size_t>(currentIndex_) + 1);
}

void TextDisplayText::TickVanish(float deltaTime) {
    switch (vanish_) {
        case Vanish::None: return;
        case Vanish::Stay:
        case Vanish::Interval: {
            vanishWait_ += deltaTime;
            const float wait = vanish_ == Vanish::Stay ? stayTime : disappearInterval;
            if (vanishWait_ < wait) return;
            // Moving to Step before the pause test keeps a finished wait. The waits run on during
            // a pause, and the step that is due happens on the first tick after it ends.
            vanish_ = Vanish::Step;
            [[fallthrough]];
        }
        case Vanish::Step:
            if (paused_) return;
            VanishStep();
            if (hiddenCount_ >= static_cast<int>(words_.size())) {
                vanish_ = Vanish::None;
            } else {
                vanish_ = Vanish::Interval;
                vanishWait_ = 0.0f;
            }
            return;
    }
}

void TextDisplayText::Tick(float deltaTime) {
    if (playing_ && !paused_) {
        currentTime_ += deltaTime;
        if (currentTime_ >= characterInterval) {
            // Reset to 0 instead of carrying the rest over, so a frame reveals one step at most:
            // 0.25 s at an interval of 0.1 s still gives one.
            currentTime_ = 0.0f;
            Advance();
        }
    }
    // Runs after the reveal and regardless of playing_, so the frame that finishes the text
    // already counts toward stayTime.
    TickVanish(deltaTime);
}

void TextDisplayText::OnUpdate() {
    // Without a host loop there is no frame time, and the caption stands still.
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) Tick(loop->time().deltaTime());
}

std::shared_ptr<QorGuiControlRegisterData> TextDisplayText::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiControl::GetRegisterData());
    if (RichText* l = label.get())
        data->color = FixedMathExtension::ToFColor(l->color());
    else
        QorLogger::Error(kTags, "Control '" + ObjectName() + "' has no label");
    return data;
}

void TextDisplayText::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                       const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    QorRegisterTypewriterFields(L, own != nullptr ? own->color : FColor::white);
}

QorGuiControlData& TextDisplayText::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "color", kQorLuaAnyValue, owner, [&] { luaData_.color = Lua::qor_lua_tocolor(L, -1); });
    // Emptied first, so commands from an earlier read are not carried out again.
    luaData_.commands.clear();
    QorDrainLuaList(L, "commands", owner, [&] {
        std::string type;
        QorReadLuaField(L, "type", Lua::LUA_TSTRING, owner, [&] { type = Lua::lua_tostring(L, -1).value_or(""); });
        Command command;
        if (type == "Replay") {
            // Tells a missing text from an empty one: an empty string is a valid Replay, while a
            // missing text drops only this command and the list goes on. The command's type needs
            // no setting, since Replay is its default.
            bool has = false;
            QorReadLuaField(L, "text", Lua::LUA_TSTRING, owner, [&] {
                command.wholeText = Lua::lua_tostring(L, -1).value_or("");
                has = true;
            });
            if (!has) {
                QorLogger::Warning(kTags, "Control '" + owner + "' has a Replay command without text");
                return;
            }
        } else if (type == "FinishPlaying") {
            command.type = CommandType::FinishPlaying;
        } else if (type == "Disappear") {
            command.type = CommandType::Disappear;
        } else if (type == "Pause") {
            command.type = CommandType::Pause;
        } else if (type == "Clear") {
            command.type = CommandType::Clear;
        } else {
            // A command whose type could not be read arrives here too, with an empty name.
            QorLogger::Warning(kTags, "Control '" + owner + "' has an unknown command '" + type + "'");
            return;
        }
        luaData_.commands.push_back(std::move(command));
    });
    return QorGuiControl::ThreadedPopFromLua(L);
}

void TextDisplayText::SetLuaData(QorGuiControlData& data) {
    auto& d = static_cast<Data&>(data);
    // The base step empties the command list, so it runs on a copy.
    const std::vector<Command> commands = d.commands;
    QorGuiControl::SetLuaData(data);
    if (RichText* l = label.get()) l->SetColor(FixedMathExtension::ToColor(d.color));
    // Order matters: Replay then Pause leaves the new text paused at its start, while Pause then
    // Replay leaves it running, because Replay lifts the pause.
    for (const Command& c : commands) {
        switch (c.type) {
            case CommandType::Replay: Replay(c.wholeText); break;
            case CommandType::FinishPlaying: FinishPlaying(); break;
            case CommandType::Disappear: Disappear(); break;
            case CommandType::Pause: Pause(); break;
            case CommandType::Clear: Clear(); break;
        }
    }
}

QorGuiControlData& TextDisplayText::GetCsharpData() {
    csharpData_.text = wholeText_;
    csharpData_.playing = playing_;
    return QorGuiControl::GetCsharpData();
}

void TextDisplayText::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    const auto& d = static_cast<Data&>(data);
    QorPushTypewriterFields(L, *this, d.text, d.playing);
}

}  // namespace qor
