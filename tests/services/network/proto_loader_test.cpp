#include "foundation/errors/errors.h"
#include "services/network/qor_proto_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/asset_interfaces/asset_library.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_manager.h"

namespace qor {
namespace {

std::shared_ptr<QorProtoCollection> Read(const std::string& json) {
    auto collection = std::make_shared<QorProtoCollection>();
    collection->Read(std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
    return collection;
}

class ProtoLoaderTest : public ::testing::Test {
protected:
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope scope{&library};
};

// Catches the second of two entries of one name answering, or being left out of
// the scripts' list; and a failing schema stopping the ones after it.
TEST_F(ProtoLoaderTest, DuplicateNamesAndAFailingSchema) {
    library.Add("g", QorProtoCollection::AssetName,
                engine::Handle<QorProtoCollection>(Read(R"({"entries": [{"name": "Login", "content": "first"},
                    {"name": "Bad", "content": "x"}, {"name": "Login", "content": "second"}, {"name": "login"}]})")));
    QorProtoLoader::Initialize();
    EXPECT_EQ(library.unloadCount("g"), 1);
    EXPECT_EQ(QorProtoLoader::LoadFile("Login"), "first");
    EXPECT_EQ(QorProtoLoader::LoadFile("login"), "");
    EXPECT_EQ(QorProtoLoader::LoadFile("LOGIN"), std::nullopt);

    QorLuaFileLoader loader;
    QorLuaManager lua(loader, QorLuaDebugMode::None);
    ASSERT_TRUE(
        lua.DoString("seen = {}\n"
                     "QorProtobuf = { loadSchema = function(content, name)\n"
                     "  if name == 'Bad' then error('bad schema') end\n"
                     "  seen[#seen + 1] = name .. '=' .. content end }"));
    engine::LogCapture log;
    QorProtoLoader::LoadAllProtos(lua);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_TRUE(lua.DoString("assert(table.concat(seen, ',') == 'Login=first,Login=second,login=')"));
    lua.Dispose();
}

// Catches a missing collection passing silently, and a damaged one read as empty.
TEST_F(ProtoLoaderTest, MissingOrDamagedCollectionFails) {
    EXPECT_ANY_THROW(QorProtoLoader::Initialize());
    EXPECT_THROW(Read("[1]"), FormatError);
    EXPECT_THROW(Read(R"({"entries": [{"name": 3}]})"), FormatError);
    EXPECT_TRUE(Read("{}")->entries.empty());
}

// Catches a missing QorProtobuf raising instead of being logged.
TEST_F(ProtoLoaderTest, NoSchemaTableIsLogged) {
    QorLuaFileLoader loader;
    QorLuaManager lua(loader, QorLuaDebugMode::None);
    engine::LogCapture log;
    QorProtoLoader::LoadAllProtos(lua);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    lua.Dispose();
}

}  // namespace
}  // namespace qor
