#pragma once
// The game's typewriter caption: reveals a text one character an interval with
// a sound each, tells the scripts when the whole text shows ("Complete"), stays,
// then lets the characters vanish a few at a time in random order. Characters
// are code points, so one is never split. Vanishing draws from the engine's
// presentation random numbers, never the simulation's.
#include <memory>
#include <string>
#include <vector>

#include "foundation/defs/qor_audio_event.h"
#include "foundation/math/fcolor.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/graphics/rich_text.h"

namespace qor {

class TextDisplayText final : public QorGuiControl {
public:
    enum class CommandType : int { Replay = 0, FinishPlaying = 1, Disappear = 2, Pause = 3, Clear = 4 };
    struct Command {
        CommandType type = CommandType::Replay;
        std::string wholeText;
    };
    struct Word {
        int alpha = 255;
        std::string character;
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

    TextDisplayText() = default;
    TextDisplayText(const TextDisplayText& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<TextDisplayText>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<RichText> label;
    float characterInterval = 0.1f;
    float disappearInterval = 0.2f;
    int disappearCount = 5;
    float stayTime = 2.0f;
    // Posted per revealed character unless its id is 0.
    QorAudioEvent characterSound;

    void Replay(const std::string& text);
    void FinishPlaying();
    // Starts the vanishing: the stay, then a step an interval.
    void Disappear();
    void Pause() { paused_ = !paused_; }
    void Clear();
    // One engine frame of the given (scaled) length.
    void Tick(float deltaTime);

    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    const std::vector<Word>& words() const { return words_; }

    std::string luaMetaTableName() const override { return "TextDisplayText"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;

protected:
    void OnUpdate() override;
    void OnDisabled() override { vanish_ = Vanish::None; }

private:
    enum class Vanish { None, Stay, Step, Interval };
    void SetPlaying(bool value);
    void Advance();
    void VanishStep();
    void TickVanish(float deltaTime);
    // The first n characters, the vanished ones tagged transparent.
    void Show(std::size_t n);

    Data csharpData_, luaData_;
    std::vector<Word> words_;
    std::string wholeText_;
    bool playing_ = false;
    bool paused_ = false;
    int currentIndex_ = -1;
    float currentTime_ = 0.0f;
    Vanish vanish_ = Vanish::None;
    float vanishWait_ = 0.0f;
    int hiddenCount_ = 0;
    std::vector<QorAudioEvent> sound_;
    std::string shown_;
};

}  // namespace qor
