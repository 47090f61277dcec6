#pragma once
// The demo scenes' frame records: Demo05 adds the primary mouse button and the
// mouse's world point, Demo07 the screen's vertical and horizontal ranges (the
// field spelling "sceen" is the scripts'). Each record reads and writes the
// framework's record first, then its own fields.
#include <memory>
#include <string>

#include "ecs/system.h"
#include "foundation/math/fvector2.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/loop/qor_unity_manager.h"
#include "runtime/script/qor_event_bus.h"

namespace qor {

class QorSystemTable;

// Demo05's mouse button as of the last step, on the world's singleton entity.
struct MouseStateComp {
    bool mouseDown = false;
    void Reset() { mouseDown = false; }
};

// A factory of empty records of a demo's own type.
template <class Frame>
class QorDemoFrameInfoFactory final : public QorFrameInfoFactory {
public:
    QorFrameInfoPtr CreateFrameInfo() override {
        auto frame = std::make_shared<Frame>();
        frame->Reset();
        return frame;
    }
};

// A demo's driver: its own record, collector and Lua converter, the framework's
// replay factory; start-up and the frames are the base driver's.
template <class Frame, class Collector, class Converter>
class QorDemoUnityManager : public QorScriptedUnityManager {
public:
    std::unique_ptr<QorFrameInfoFactory> CreateFrameInfoFactory() override {
        return std::make_unique<QorDemoFrameInfoFactory<Frame>>();
    }
    std::unique_ptr<QorFrameInfoCollector> CreateFrameInfoCollector() override { return std::make_unique<Collector>(); }
    std::unique_ptr<QorReplayFactory> CreateReplayFactory() override { return std::make_unique<QorReplayFactory>(); }
    std::unique_ptr<QorLuaFrameInfoConverter> CreateLuaFrameInfoConverter() override {
        return std::make_unique<Converter>();
    }
};

namespace demo05 {

class FrameInfo final : public QorFrameInfo {
public:
    bool mouseDown = false;
    FVector2 mousePosition;
    // One byte (1 or 0), then x and y as raw fix values: 17 bytes.
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    void Reset() override;
};

using FrameInfoFactory = QorDemoFrameInfoFactory<FrameInfo>;

// The primary mouse button, held; the mouse position as the main camera's world point.
class FrameInfoCollector final : public QorFrameInfoCollectorOf<FrameInfo> {
protected:
    void Collect(FrameInfo& frame) override;
};

class LuaFrameInfoConverter final : public QorLuaFrameInfoConverterOf<FrameInfo> {
protected:
    QorLuaTable Convert(QorLuaManager& manager, const FrameInfo& frame) override;
};

// Raises MouseDownEvent when the button goes down: not down before, down in this
// step's record; then keeps the record's state in the singleton MouseStateComp.
class MouseStateUpdateSystem final : public QorUpdateSystem {
public:
    static inline const QorGameNameAttribute gameNameAttribute{{"Demo05"}};
    void Update(QorFrameInfo* frame) override;
};

class Demo05_ScriptedUnityManager final
    : public QorDemoUnityManager<FrameInfo, FrameInfoCollector, LuaFrameInfoConverter> {
public:
    std::string gameName() const override { return "Demo05"; }
    // Headless there is no cache of downloaded bundles to clear.
    void UpdateContent() {}

    // Declared, never used.
    std::string updateServerAddress;
};

}  // namespace demo05

namespace demo07 {

class FrameInfo final : public QorFrameInfo {
public:
    FVector2 sceenVertical;
    FVector2 sceenHorizontal;
    // The vertical range, then the horizontal one, as raw fix values: 32 bytes.
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    void Reset() override;
};

using FrameInfoFactory = QorDemoFrameInfoFactory<FrameInfo>;

// The ranges of a 19.2 by 10.8 screen around its centre.
class FrameInfoCollector final : public QorFrameInfoCollectorOf<FrameInfo> {
protected:
    void Collect(FrameInfo& frame) override;
};

class LuaFrameInfoConverter final : public QorLuaFrameInfoConverterOf<FrameInfo> {
protected:
    QorLuaTable Convert(QorLuaManager& manager, const FrameInfo& frame) override;
};

class Demo07_ScriptedUnityManager final
    : public QorDemoUnityManager<FrameInfo, FrameInfoCollector, LuaFrameInfoConverter> {
public:
    std::string gameName() const override { return "Demo07"; }
};

}  // namespace demo07

// The demos' systems, each taken only for its own game.
void AddDemoSystems(QorSystemTable& table);

// The driver of a game name: Demo05, Demo07, or null for any other (the caller's own).
std::unique_ptr<QorScriptedUnityManager> NewDemoDriver(const std::string& gameName);

}  // namespace qor
