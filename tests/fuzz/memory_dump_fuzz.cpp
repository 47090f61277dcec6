// The Lua memory dump: Read refuses damaged bytes with FormatError or
// EndOfStreamError only; what it accepts gives every node's text (cycles print
// as back-references) and writes back.
#include "foundation/errors/errors.h"
#include "fuzz_target.h"
#include "script/lua_memory_dump.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

namespace qor::fuzz {
namespace {

std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    QorLuaMemoryDumper dumper;
    BinaryReader reader(bytes);
    try {
        dumper.Read(reader);
    } catch (const FormatError&) {
        return std::nullopt;
    } catch (const EndOfStreamError&) {
        return std::nullopt;
    }
    for (const auto& node : dumper.nodes) (void)node->ToString();
    BinaryWriter writer;
    dumper.Write(writer);
    return writer.Take();
}

// The dump of a small live state: nested tables, a table that holds itself, a
// function with upvalues, strings, numbers and booleans.
Bytes LiveDump() {
    QorLib::qor_initialize();
    lua_State* L = QorLuaLib::luaL_newstate();
    QorLuaLib::luaL_openlibs(L);
    (void)QorLuaLib::luaL_dostring(L, R"(
        player = { name = "Vexa", level = 3, alive = true, stats = { hp = 1.5, mp = -2 } }
        player.self = player
        local count = 0
        function tick(n) count = count + n return player.level end
        list = { "a", "b", { deep = { deeper = {} } } }
        list[#list + 1] = list
    )");
    QorLuaMemoryDumper dumper(L);
    dumper.Dump();
    BinaryWriter writer;
    dumper.Write(writer);
    QorLuaLib::lua_close(L);
    return writer.Take();
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds = {LiveDump()};
    if (auto golden = SourceFile("tests/script/golden/lua_memory_dump_v1.bin")) seeds.push_back(*golden);
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::ReadWrite);
    return 0;
}
