// The asset catalogue file: damaged bytes are refused with qor::Error only, and
// what is accepted writes back to a stable form.
#include "assets/files/zub_catalogue_files.h"
#include "foundation/errors/errors.h"
#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    // Reading and writing share this try, so an Error from either returns none. CheckRoundTrip
    // takes none on the first pass as a refusal, but fails the run when the second pass gives it.
    try {
        const ZubAssetInfoFile info = ZubAssetInfoFile::ReadFromFile(bytes);
        ZubStringIndexedFile out;
        info.WriteToStringIndexFile(out);
        return out.ToBytes();
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    ZubAssetInfoFile info;
    info.bundles.Add("ui/a.bundle",
                     ZubBundleInfoChunk{{"ui/a.bundle", {1, 2, 3, 4, 5, 6, 7, 8}, 10, ZubFileLocation::Local}});
    ZubAssetInfoChunk asset;
    asset.name = "a";
    asset.path = "Assets/a.png";
    asset.guid = "g";
    // "h" names no asset in this catalogue and "g" is the asset itself, so mutation starts from a
    // dangling and a self dependency.
    asset.dependencies = {"h", "g"};
    asset.bundle = "ui/a.bundle";
    asset.isSprite = true;
    // The key repeats the asset's guid, not its name or path; the bundle and resource entries are
    // keyed by their names.
    info.assets.Add("g", asset);
    info.resources.Add("Videos/v.mp4", ZubResourceInfoChunk{{"Videos/v.mp4", {9}, 3, ZubFileLocation::Download}});
    ZubStringIndexedFile empty, some;
    ZubAssetInfoFile().WriteToStringIndexFile(empty);
    info.WriteToStringIndexFile(some);
    return {empty.ToBytes(), some.ToBytes()};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::ReadWrite);
    return 0;
}
