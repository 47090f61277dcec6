// The packed collection of script chunks: Read refuses damaged bytes with
// FormatError or EndOfStreamError only.
#include "foundation/errors/errors.h"
#include "fuzz_target.h"
#include "script/qor_lua_file_loader.h"

namespace qor::fuzz {
namespace {

std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    QorLuaFileCollection collection;
    try {
        collection = QorLuaFileCollection::Read(bytes);
    } catch (const FormatError&) {
        return std::nullopt;
    } catch (const EndOfStreamError&) {
        return std::nullopt;
    }
    // Runs outside the try, so a FormatError or EndOfStreamError thrown by a lookup or by Write
    // leaves this function instead of counting as a refusal. The lookup's result is dropped: this
    // exercises the search over paths taken from damaged input, but does not compare what it
    // finds.
    for (const QorLuaFileEntry& entry : collection.entries) (void)collection.GetFileEntry(entry.relativePath);
    return collection.Write();
}

QorLuaFileEntry Entry(std::string path, const std::string& text) {
    return {std::move(path), std::make_shared<const Bytes>(text.begin(), text.end())};
}

}  // namespace

std::vector<Bytes> Seeds() {
    QorLuaFileCollection collection;
    collection.entries = {Entry("qor/qor.lua", "qor = {}\n"), Entry("Vexa/main.lua", "return 1"),
                          Entry("empty.lua", "")};
    // The empty collection seeds the zero-entry form, and "empty.lua" seeds an entry whose content
    // is zero bytes long.
    std::vector<Bytes> seeds = {QorLuaFileCollection{}.Write(), collection.Write()};
    if (auto golden = SourceFile("tests/script/golden/lua_file_collection_v1.bytes")) seeds.push_back(*golden);
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::ReadWrite);
    return 0;
}
