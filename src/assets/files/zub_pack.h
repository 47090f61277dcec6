#pragma once
// Packing: from a source folder and a group description, write the bundles, the
// catalogue, the build record and "version.json" into an output folder. A group
// whose assets are unchanged since the previous build in that folder is not
// rebuilt: its bundle and its record are reused.
//
// Group description (JSON):
//   {"groups": [{"name": "ui/main.bundle", "location": "Local" | "Remote",
//                "assets": [{"guid": "…", "path": "Assets/ui/a.png",
//                            "type": "sprite", "dependencies": ["<guid>", …]}]}]}
// `path` is relative to the source folder; each asset needs its ".meta" companion.
// A symbolic link may stand for an asset or lie on its path only while it leads
// to a file inside the source folder; the pack refuses the others, naming each.
//
// The previous build's "version.json" and state file are records, not input: a
// damaged one counts as absent (a warning names it) and every group is built again.
// Types: object, sprite, texture, material, mesh, spriteAtlas, dataAsset, scene,
// skeletonData, graph, personaData.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qor {

struct ZubPackOptions {
    std::filesystem::path sourceFolder;
    std::filesystem::path groupsFile;
    std::filesystem::path outputFolder;
    // The version of this build; by default the previous build's next version, or 1.0.0.
    std::optional<std::string> version;
    // The catalogue that ships inside the package rather than the served one.
    bool localInfo = false;
    // An Ed25519 private key in PEM form: when set, the catalogue and "version.json"
    // get their ".sig" files (assets/files/zub_signature_format.md).
    std::optional<std::filesystem::path> signingKey;
};

struct ZubPackResult {
    std::string version;
    std::vector<std::string> rebuilt;
    std::vector<std::string> reused;
    // Packed all the same; one line per dependency cycle, naming its assets
    // ("Asset dependency cycle: a (g1) -> b (g2) -> a (g1)"), in authored order.
    std::vector<std::string> warnings;
};

class ZubPacker {
public:
    // Bundles go to "<output>/bundles/<group name>". Throws with a clear message for
    // a bad description, a missing file or an unsafe group name.
    static ZubPackResult Pack(const ZubPackOptions& options);

    static constexpr const char* kBundleFolder = "bundles";
    static constexpr const char* kVersionFile = "version.json";
};

}  // namespace qor
