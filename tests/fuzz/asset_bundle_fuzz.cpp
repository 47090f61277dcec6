// The asset bundle file: damaged bytes are refused with StoredFormatError only, and
// what is accepted writes back to a stable form.
#include "fuzz_target.h"
#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/base/engine_error.h"

namespace qor::fuzz {
namespace {

std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    try {
        return engine::AssetBundleFile::Write(engine::AssetBundleFile::Read(bytes));
    } catch (const engine::StoredFormatError&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds = {engine::AssetBundleFile::Write({})};
    if (auto golden = SourceFile("tests/platform/engine/golden/asset_bundle_v1.qzb")) seeds.push_back(*golden);
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::ReadWrite);
    return 0;
}
