/*
 * Carries the two demos' per-frame input from the engine to the scripts: a collector fills a frame
 * record, the record writes itself to a binary stream or reads itself back, and a converter copies
 * its fields into a Lua table. Demo05 also has a system that compares the record with the stored
 * button state to detect a press. The fields written here carry no names in the stream, so Write
 * and Read must keep the same order.
 */
#include "devtools/demos/demo_frames.h"

#include "ecs/system_table.h"
#include "ecs/world.h"
#include "foundation/log/qor_logger.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/render/camera_util.h"
#include "platform/engine/render/render_objects.h"
#include "runtime/loop/qor_replay.h"
#include "script/qor_lua_value.h"

namespace qor {

namespace {

// Stores the raw 64-bit integers behind the fixed-point values, so a vector read back equals the
// one written exactly, with no rounding.
void WriteVector(BinaryWriter& writer, const FVector2& v) {
    writer.WriteInt64(v.x.serializedValue);
    writer.WriteInt64(v.y.serializedValue);
}

FVector2 ReadVector(BinaryReader& reader) {
    FVector2 v;
    // Two statements fix the order, x then y; as arguments of one constructor call the two reads
    // could run in either order.
    v.x = fix::FromRaw(reader.ReadInt64());
    v.y = fix::FromRaw(reader.ReadInt64());
    return v;
}

}  // namespace

namespace demo05 {

void FrameInfo::Write(BinaryWriter& writer) const {
    QorFrameInfo::Write(writer);
    writer.WriteBool(mouseDown);
    WriteVector(writer, mousePosition);
}

void FrameInfo::Read(BinaryReader& reader) {
    QorFrameInfo::Read(reader);
    mouseDown = reader.ReadByte() != 0;
    mousePosition = ReadVector(reader);
}

void FrameInfo::Reset() {
    QorFrameInfo::Reset();
    mouseDown = false;
    mousePosition = FVector2();
}

void FrameInfoCollector::Collect(FrameInfo& frame) {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host loop the record keeps what it held, which is the reset state for one fresh
    // from the factory.
    if (loop == nullptr) return;
    const engine::LegacyInput& input = loop->legacyInput();
    frame.mouseDown = input.GetMouseButton(0);
    engine::Handle<engine::Camera> camera = engine::Camera::main();
    // The button is already stored by now, so a missing main camera leaves only the position
    // unchanged.
    if (!camera) return;
    const engine::Ray ray = engine::ScreenPointToRay(*camera, input.mousePosition);
    frame.mousePosition = FVector2(fix(ray.origin.x), fix(ray.origin.y));
}

QorLuaTable LuaFrameInfoConverter::Convert(QorLuaManager& manager, const FrameInfo& frame) {
    QorLuaTable table = QorLuaFrameInfoConverter::Convert(manager, static_cast<const QorFrameInfo&>(frame));
    table.SetBoolField("mouseDown", frame.mouseDown);
    table.SetVector2Field("mousePosition", frame.mousePosition);
    return table;
}

void MouseStateUpdateSystem::Update(QorFrameInfo* frame) {
    // A null record or another type of record gives null here, and the stored button state stays
    // as it was.
    const auto* demo = dynamic_cast<const FrameInfo*>(frame);
    if (demo == nullptr) return;
    // Up, down, down, up over four steps raises one event, at the second step. Handlers still see
    // the old state, false, because it is stored after they run.
    if (!GetSingletonComp<MouseStateComp>().mouseDown && demo->mouseDown) {
        QorEventExtensions::Trigger(MouseDownEvent{});
    }
    // Fetched again: a handler may have grown the store.
    GetSingletonComp<MouseStateComp>().mouseDown = demo->mouseDown;
}

}  // namespace demo05

namespace demo07 {

void FrameInfo::Write(BinaryWriter& writer) const {
    QorFrameInfo::Write(writer);
    WriteVector(writer, sceenVertical);
    WriteVector(writer, sceenHorizontal);
}

void FrameInfo::Read(BinaryReader& reader) {
    QorFrameInfo::Read(reader);
    sceenVertical = ReadVector(reader);
    sceenHorizontal = ReadVector(reader);
}

void FrameInfo::Reset() {
    QorFrameInfo::Reset();
    sceenVertical = FVector2();
    sceenHorizontal = FVector2();
}

void FrameInfoCollector::Collect(FrameInfo& frame) {
    // Each vector is a range and not a point: x holds the lower bound, y the upper. The values are
    // constants, so no camera or host loop is needed.
    frame.sceenHorizontal = FVector2(fix(-9.6), fix(9.6));
    frame.sceenVertical = FVector2(fix(-5.4), fix(5.4));
}

QorLuaTable LuaFrameInfoConverter::Convert(QorLuaManager& manager, const FrameInfo& frame) {
    QorLuaTable table = QorLuaFrameInfoConverter::Convert(manager, static_cast<const QorFrameInfo&>(frame));
    table.SetVector2Field("sceenHorizontal", frame.sceenHorizontal);
    table.SetVector2Field("sceenVertical", frame.sceenVertical);
    return table;
}

}  // namespace demo07

void AddDemoSystems(QorSystemTable& table) { table.Add<demo05::MouseStateUpdateSystem>(); }

std::unique_ptr<QorScriptedUnityManager> NewDemoDriver(const std::string& gameName) {
    // Names are compared exactly, so "demo05" gives null.
    if (gameName == "Demo05") return std::make_unique<demo05::Demo05_ScriptedUnityManager>();
    if (gameName == "Demo07") return std::make_unique<demo07::Demo07_ScriptedUnityManager>();
    return nullptr;
}

}  // namespace qor
