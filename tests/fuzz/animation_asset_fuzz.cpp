// Skeleton, persona and atlas files, as bundles carry them: each reader refuses
// damaged text with QorAnimationAssetError only, and what it accepts it writes
// back canonically. The object names the files use are in the resources.
#include "animation/model/qor_animation_asset_format.h"
#include "animation/model/qor_atlas_data.h"
#include "animation/model/qor_persona_data.h"
#include "animation/model/qor_skeleton_data.h"
#include "fuzz_target.h"
#include "platform/engine/assets/resources.h"

namespace qor::fuzz {
namespace {

// The objects the golden files name, in resources that stay current for the run.
engine::MemoryResources& Resources() {
    static engine::MemoryResources resources;
    static const bool filled = [] {
        engine::Resources::SetCurrent(&resources);
        resources.Add("hero_mat", engine::Handle<engine::Material>::Make("hero_mat"));
        resources.Add("spark", engine::Handle<engine::Object>::Make("spark"));
        resources.Add("step", engine::Handle<engine::SoundEvent>::Make("step"));
        resources.Add("voice_hello", engine::Handle<engine::SoundEvent>::Make("voice_hello"));
        auto atlas = engine::Handle<QorAtlasData>::Make("hero_atlas");
        if (auto text = SourceFile("tests/animation/model/golden/hero.atlas.json")) QorReadAtlasData(*text, *atlas);
        resources.Add("hero_atlas", atlas);
        return true;
    }();
    (void)filled;
    return resources;
}

template <class Data, void (*Read)(std::span<const std::uint8_t>, Data&), std::string (*Write)(const Data&)>
std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    Resources();
    auto data = engine::Handle<Data>::Make("fuzz");
    try {
        Read(bytes, *data);
    } catch (const QorAnimationAssetError&) {
        return std::nullopt;
    }
    const std::string text = Write(*data);
    return Bytes(text.begin(), text.end());
}

constexpr auto Atlas = ReadWrite<QorAtlasData, QorReadAtlasData, QorWriteAtlasData>;
constexpr auto Skeleton = ReadWrite<QorSkeletonData, QorReadSkeletonData, QorWriteSkeletonData>;
constexpr auto Persona = ReadWrite<QorPersonaData, QorReadPersonaData, QorWritePersonaData>;

// A skeleton small enough for the short pass's mutants: one bone, one slot, one skin.
Bytes SmallSkeleton() {
    Resources();
    QorSkeletonData s("small");
    s.fps = 30;
    QorBoneData root;
    root.name = "root";
    root.parentIndex = -1;
    root.scaleX = root.scaleY = 1;
    s.bones = {root};
    QorSlotData slot;
    slot.name = "body";
    slot.attachmentIndex = -1;
    s.slots = {slot};
    QorSkinData skin;
    skin.name = "default";
    s.skins = {skin};
    s.boneUpdateIndices = {0};
    s.updateItems = {{QorSkeletonUpdateItemType::Bone, 0}};
    const std::string text = QorWriteSkeletonData(s);
    return Bytes(text.begin(), text.end());
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds = {SmallSkeleton()};
    for (const char* name : {"hero.atlas.json", "hero.persona.json", "hero.skeleton.json"}) {
        if (auto text = SourceFile((std::string("tests/animation/model/golden/") + name).c_str()))
            seeds.push_back(*text);
    }
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qor::fuzz;
    CheckRoundTrip({data, size}, Atlas);
    CheckRoundTrip({data, size}, Skeleton);
    CheckRoundTrip({data, size}, Persona);
    return 0;
}
