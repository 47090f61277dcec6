// The scripts' frame table built from a frame record.
#include "runtime/loop/qor_lua_frame_info_converter.h"

#include <gtest/gtest.h>

#include <optional>

#include <map>

#include "foundation/errors/errors.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/loop/frame_test_support.h"
#include "script/qor_lua_file_loader.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_manager.h"

namespace qor {
namespace {

// Feeds the loader from memory with two empty collections, so a manager can start without asset
// files. A name outside the map throws KeyNotFoundError.
class NoCollections final : public IQorLuaCollectionSource {
public:
    std::map<std::string, std::shared_ptr<QorLuaFileCollection>> byName = {
        {QorLuaFileCollection::Name, std::make_shared<QorLuaFileCollection>()},
        {QorLuaFileCollection::RecyclableName, std::make_shared<QorLuaFileCollection>()}};
    std::shared_ptr<const QorLuaFileCollection> LoadByName(const std::string& name) override {
        auto it = byName.find(name);
        if (it == byName.end()) throw KeyNotFoundError("Cannot find asset '" + name + "'");
        return it->second;
    }
    // Nothing to release: the map owns both collections for the life of the fixture.
    void UnloadAsync(const std::shared_ptr<const QorLuaFileCollection>&) override {}
    std::filesystem::path streamingAssetsPath() const override { return {}; }
};

class LuaFrameTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader_.Initialize(source_);
        manager_ = std::make_unique<QorLuaManager>(loader_, QorLuaDebugMode::None);
    }
    void TearDown() override {
        // Checked before Dispose, while the Lua state still exists: a test that leaves a value on
        // the stack fails here.
        EXPECT_EQ(QorLuaLib::lua_gettop(manager_->lua), 0);
        manager_->Dispose();
    }
    // Members are destroyed in reverse order, so the manager goes before the loader it was built
    // on, and the loader before its source.
    NoCollections source_;
    QorLuaFileLoader loader_;
    std::unique_ptr<QorLuaManager> manager_;
};

// Every field of the record reaches the scripts, numbers as the record's fix values.
TEST_F(LuaFrameTableTest, RecordBecomesFrameTable) {
    QorFrameInfo frame;
    test::FillSampleFrame(frame);
    frame.index = 7;
    // A client without events. The script reads it as network[5], so the table is keyed by client
    // id and not by position.
    frame.networkFrame.clients.push_back({5, {}});
    QorLuaFrameInfoConverter converter;
    QorLuaTable table = converter.Convert(*manager_, frame);
    manager_->SetGlobalTable("frame", table);
    // The global keeps the table reachable, so the local handle can go before the script runs.
    table.Dispose();
    // 71582792 * 2^-32 is about 0.0166667, one sixtieth of a second. The raw string leaves the
    // escapes to Lua, so the payload is compared as five bytes.
    const bool ok = manager_->DoString(R"(
        local f = frame
        assert(f.index == 7, "index")
        assert(f.deltaTime == 71582792 * 2^-32, "deltaTime")
        assert(type(f.input) == "table", "input")
        assert(f.device.batteryLevel == 0.5, "battery")
        assert(f.device.time == 12.25 and f.device.realTime == 13.5, "times")
        assert(f.device.screen.width == 1920 and f.device.screen.height == 1080, "screen")
        local c = f.network[1]
        assert(#c.events == 2, "event count")
        assert(c.events[1].type == 1 and c.events[1].messageId == nil, "plain event")
        assert(c.events[2].type == 2 and c.events[2].messageId == 0xABCD1234, "message id")
        assert(c.events[2].data == "\1\2\3\4\5", "payload")
        assert(#f.network[5].events == 0, "second client")
    )");
    EXPECT_TRUE(ok);
}

// With the input capture's frame installed, the record's input part makes the
// scripts' input table.
TEST_F(LuaFrameTableTest, InputPartMakesTheInputTable) {
    QorInputFrameParts parts;
    // Installed before the record is built; the assertion below shows that its input part is then
    // a QorInputFrame. The optional lets the test end the scope early.
    std::optional<QorService<IQorFrameInputParts>::Scope> installed(&parts);
    QorFrameInfo frame;
    ASSERT_NE(dynamic_cast<QorInputFrame*>(&frame.inputFrame()), nullptr);
    QorLuaFrameInfoConverter converter;
    QorLuaTable table = converter.Convert(*manager_, frame);
    // Ended before the script runs, so the input table has to stand on its own once converted.
    installed.reset();
    manager_->SetGlobalTable("frame", table);
    table.Dispose();
    EXPECT_TRUE(manager_->DoString(R"(
        assert(type(frame.input.actions) == "table", "actions")
        assert(type(frame.input.gesture) == "table", "gesture")
    )"));
}

}  // namespace
}  // namespace qor
