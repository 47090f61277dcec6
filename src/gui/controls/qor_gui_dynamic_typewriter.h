#pragma once
// Reveals a text on a text graphic one step at a time, keeping rich-text tags
// balanced so that every partial text renders, and tells the scripts when the
// whole text is shown ("Complete"). One implementation serves every text
// graphic; the scripts see all of them under "QorGuiTypewriter". Lengths are
// UTF-16 units, and a partial text never ends inside a surrogate pair.
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fcolor.h"
#include "gui/controls/qor_gui_dynamic_text.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/rich_text.h"
#include "gui/toolkit/graphics/text.h"

namespace qor {

// The lazy tag patterns "<.+?>" and "</.+?>" (no line break inside).
struct QorTypewriterTags {
    struct Match {
        std::size_t begin = 0;
        std::size_t length = 0;
    };
    // Every tag of the text, in order, as a left-to-right scan finds them.
    static std::vector<Match> Find(const std::string& text);
    static bool IsClosing(const std::string& tag);
};

class QorGuiDynamicTypewriterControl : public QorGuiControl {
public:
    enum class CommandType : int { Replay = 0, FinishPlaying = 1, Pause = 2, Clear = 3 };
    struct Command {
        CommandType type = CommandType::Replay;
        std::string wholeText;
        static Command Replay(std::string text) { return {CommandType::Replay, std::move(text)}; }
        static Command FinishPlaying() { return {CommandType::FinishPlaying, {}}; }
        static Command Pause() { return {CommandType::Pause, {}}; }
        static Command Clear() { return {CommandType::Clear, {}}; }
    };
    class Data : public QorGuiControlData {
    public:
        std::string text;
        bool playing = false;
        std::vector<Command> commands;
        FColor color = FColor::white;
        void ClearPerFrameData() override { commands.clear(); }
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        FColor color = FColor::white;
    };

    // Seconds a step; zero or less shows the whole text in one frame.
    float characterInterval = 0.1f;

    void Replay(const std::string& text);
    void FinishPlaying();
    void Pause() { pause_ = !pause_; }
    void Clear();
    // One engine frame of the given (scaled) length.
    void Tick(float deltaTime);

    bool playing() const { return playing_; }
    bool paused() const { return pause_; }
    const std::string& wholeText() const { return wholeText_; }

    std::string luaMetaTableName() const override { return "QorGuiTypewriter"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

    virtual IQorGuiText* graphic() = 0;

protected:
    QorGuiDynamicTypewriterControl() = default;
    QorGuiDynamicTypewriterControl(const QorGuiDynamicTypewriterControl& other)
        : QorGuiControl(other), characterInterval(other.characterInterval) {}
    void OnUpdate() override;

private:
    void SetPlaying(bool value);
    void ResetRuntimeData();
    void Advance();
    void ShowText(const std::string& text);
    // A Replay entry's text; false (logged) when it has none or it cannot be localised.
    bool ReadReplayText(lua_State* L, const std::string& owner, std::string& text);

    Data csharpData_, luaData_;
    std::string wholeText_;
    bool playing_ = false;
    bool pause_ = false;
    int currentCharacterIndex_ = -1;
    float currentTime_ = 0.0f;
    std::vector<std::string> textList_;
    std::vector<std::string> richTextTags_;
    int currentInListIndex_ = 1;
    int currentListIndex_ = 0;
    int cleanTextLength_ = 0;
};

// The table fields every typewriter shares: registered "text" (empty), "color",
// "commands" (empty) and "playing" (false) on the table on top; pushed "text"
// and "playing" on the control's table.
void QorRegisterTypewriterFields(lua_State* L, const FColor& color);
void QorPushTypewriterFields(lua_State* L, const QorGuiControl& control, const std::string& text, bool playing);

template <class T>
using QorGuiDynamicTypewriterBase = QorGuiTextBound<QorGuiDynamicTypewriterControl, T>;

class QorGuiDynamicTypewriterText final : public QorGuiDynamicTypewriterBase<Text> {
public:
    QorGuiDynamicTypewriterText() = default;
    QorGuiDynamicTypewriterText(const QorGuiDynamicTypewriterText& other) = default;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiDynamicTypewriterText>(*this);
    }
};

class QorGuiDynamicTypewriterRichText final : public QorGuiDynamicTypewriterBase<RichText> {
public:
    QorGuiDynamicTypewriterRichText() = default;
    QorGuiDynamicTypewriterRichText(const QorGuiDynamicTypewriterRichText& other) = default;
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiDynamicTypewriterRichText>(*this);
    }
};

}  // namespace qor
