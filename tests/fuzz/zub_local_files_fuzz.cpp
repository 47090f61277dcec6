// The files the update keeps beside the installed content: the asset state file
// (the build record of what is installed) and the download list of an update
// under way. Each reader takes every input: it refuses damaged bytes with
// qor::Error only, and what it accepts writes back to a stable form.
#include "assets/files/zub_catalogue_files.h"
#include "foundation/errors/errors.h"
#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

template <class File, File (*Read)(std::span<const std::uint8_t>)>
std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    try {
        const File file = Read(bytes);
        ZubStringIndexedFile out;
        file.WriteToStringIndexFile(out);
        return out.ToBytes();
    } catch (const Error&) {
        return std::nullopt;
    }
}

constexpr auto State = ReadWrite<ZubAssetStateFile, &ZubAssetStateFile::ReadFromFile>;
constexpr auto Downloads = ReadWrite<ZubDownloadListFile, &ZubDownloadListFile::ReadFromBytes>;

template <class File>
Bytes Written(const File& file) {
    ZubStringIndexedFile out;
    file.WriteToStringIndexFile(out);
    return out.ToBytes();
}

ZubAssetStateFile SampleState() {
    ZubAssetStateFile state;
    state.versionId = "1.0.2";
    ZubAssetStateChunk asset;
    asset.guid = "g";
    asset.dependencies = {"h", "g"};
    asset.hash = {1, 2, 3, 4};
    asset.bundle = "ui/a.bundle";
    state.assets.Add("g", asset);
    ZubBundleStateChunk bundle;
    bundle.name = "ui/a.bundle";
    bundle.hash = {5, 6, 7, 8, 9, 10, 11, 12};
    bundle.size = 10;
    state.bundles.Add(bundle.name, bundle);
    ZubResourceStateChunk resource;
    resource.name = "Videos/v.mp4";
    resource.hash = {13};
    resource.size = 3;
    state.resources.Add(resource.name, resource);
    return state;
}

ZubDownloadListFile SampleDownloads() {
    ZubDownloadListFile list;
    list.version = "1.0.2";
    ZubDownloadItemChunk bundle;
    bundle.name = "ui/a.bundle";
    bundle.hash = {1, 2, 3, 4, 5, 6, 7, 8};
    bundle.size = 300;
    bundle.downloaded = true;
    ZubDownloadItemChunk video;
    video.name = "Videos/a b.usm";
    video.hash = {9};
    video.size = 3;
    video.recompressed = true;
    video.type = ZubDownloadItemType::Resource;
    list.items = {bundle, video};
    return list;
}

}  // namespace

std::vector<Bytes> Seeds() {
    return {Written(ZubAssetStateFile()), Written(SampleState()), Written(ZubDownloadListFile()),
            Written(SampleDownloads())};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::State);
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::Downloads);
    return 0;
}
