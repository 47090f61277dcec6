// The definition collection and the preload list, as bundles carry them: damaged
// bytes are refused with FormatError only (an entry whose content header is bad
// is left out with an error), and what is accepted writes back to a stable form.
#include "data/defs/def_binary_collection.h"
#include "foundation/errors/errors.h"
#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

std::optional<Bytes> Definitions(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> errors;
    try {
        const QorDefBinaryCollection c = QorDefBinaryCollection::Load(bytes, "fuzz.asset", errors);
        for (const QorDefBinaryEntry& e : c.entries) {
            if (c.GetContentEntryByPath(e.path) == nullptr || c.GetContentEntryByGUID(e.guid) == nullptr)
                Fail("an entry read is not found by its path and GUID");
        }
        return c.Save();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::optional<Bytes> Preloads(std::span<const std::uint8_t> bytes) {
    try {
        const QorPreloadConfCollection c = QorPreloadConfCollection::Load(bytes, "fuzz.asset");
        (void)c.GetGameEntries("Vexa");
        return c.Save();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Entry content: the format version, the header, then the packed tree.
Bytes Content(const QorDefFileHeader& header) {
    BinaryWriter w;
    w.WriteInt32(1);
    header.Write(w);
    w.WriteByte('z');
    return w.Take();
}

}  // namespace

std::vector<Bytes> Seeds() {
    QorDefFileHeader header;
    header.AddDefDependency(std::string("guid-b"));
    header.AddSubMapInfo({QorSubMapType::UnityScene, "Arena", "guid-s"});
    header.AddUnityAssetEntry(std::string("guid-t"), std::string("Hero"), 3);
    QorDefBinaryCollection defs;
    defs.entries.emplace_back("Vexa/Defs/a.def", "guid-a", Content(header));
    defs.entries.emplace_back("Vexa/Defs/b.def", "guid-b", Content(QorDefFileHeader()));
    defs.scriptCompDefinitionContent = {'z'};
    QorPreloadConfCollection preloads;
    preloads.entries = {{"Vexa/Defs/a.def", "guid-a"}, {"VexaX/b.def", "guid-b"}, {"Vexa/Defs/a.def", "guid-c"}};
    return {QorDefBinaryCollection().Save(), defs.Save(), QorPreloadConfCollection().Save(), preloads.Save()};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::Definitions);
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::Preloads);
    return 0;
}
