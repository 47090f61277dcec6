#pragma once
// Content laid out in a folder, as the headless program runs it:
//   Resources/<name>.asset  the engine's resources by name (settings, build version,
//                           localisation and input settings)
//   Resources/<name>.prefab.json  engine object templates (object_template.h): the
//                           GUI's six root canvases ("<game>_MainCanvas", ...) and
//                           "GameScene", whose children the program puts in its
//                           scene at start (the cameras tagged "UICamera" and
//                           "WorldUICamera")
//   Resources/<name>.inputactions  the input action assets of the engine's input
//                           system (the game's actions, the gesture actions), as
//                           JSON: {"maps": [{"name", "actions": [{"name", "type":
//                           "Value" | "Button" | "PassThrough", "expectedControlType",
//                           "bindings": [<path> | {"composite", "parts": [{"name",
//                           "path"}]}]}]}]}
//   Assets/<guid>.asset     the asset library's languages and string tables, by the
//                           GUIDs the localisation settings name
//   Assets/QorDefBinaryCollection.asset, Assets/QorPreloadConfCollection.asset
//                           the definitions and the preload list, as `qor defs pack`
//                           writes them (the list under this name)
//   Assets/QorGuiCollection.asset  the GUI windows by path (data/load/qor_gui_collection.h)
//   Assets/QorProtoCollection.asset  the message schemas of the game protocol
//                           (services/network/qor_proto_loader.h); a run's scripts
//                           do not start without it
//   LuaScripts/...          the script chunks
//   any file                what the scripts' web requests may read by file URL
//                           (the scripts get the folder's URL as qor.contentUrl)
//   Bundles/groups.json     the engine assets served by GUID (object templates,
//                           sprites, ...) as bundle groups (assets/files/zub_pack.h); the
//                           paths are relative to the content folder, each asset
//                           with its ".meta" companion
// The asset library also serves the build records "QorAssetsVersion" and
// "QorBuildInfo" of Resources, and an empty "QorBuildDefineCollection".
#include <filesystem>
#include <string>

#include "foundation/asset_interfaces/asset_library.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/input/input_system.h"
#include "program/qor_program.h"
#include "runtime/script/qor_script_thread.h"

namespace qor {

class QorContentFolder {
public:
    // Reads the records and the localisation assets, and registers the input action
    // assets with `input` when there is one; damaged files throw (FormatError
    // naming the file), missing ones are left out.
    explicit QorContentFolder(const std::filesystem::path& folder, engine::InputSystem* input = nullptr);
    QorContentFolder(const QorContentFolder&) = delete;
    QorContentFolder& operator=(const QorContentFolder&) = delete;

    // Valid while this object lives.
    QorProgramContent content() { return {&resources_, &library_, &scripts_}; }
    engine::FileResources& resources() { return resources_; }
    QorMemoryAssetLibrary& library() { return library_; }

    // Packs the content's bundle groups into the asset library's download folder
    // under the run's data folder (the ZubSettings resource names it; its last part
    // must be "bundles") and builds the bundle library from that catalogue, as an
    // installed content version is loaded. Nothing without "Bundles/groups.json".
    // Throws with the packer's message for bad groups; the library is let go with
    // this object.
    void OpenBundles();
    // The app package of content that starts on the road: its bundle groups
    // packed as version kShippedVersion under `package`, which becomes the shipped
    // files' root, for the first-run copy to install. Throws as OpenBundles.
    void PackShipped(const std::filesystem::path& package);
    // Builds the bundle library from the content the data folder has installed;
    // false when it has none. Damaged records throw (FormatError naming the file).
    bool OpenInstalledBundles();
    ~QorContentFolder();

    static constexpr const char* kShippedVersion = "1.0.0";

private:
    // The collection stored under its name, when there is one, by that name and `guid`.
    template <class C>
    void AddCollection(engine::FileResources& assets, const std::string& guid);

    std::filesystem::path folder_;
    bool bundlesOpen_ = false;
    bool shipped_ = false;
    std::filesystem::path previousShippedRoot_;
    engine::FileResources resources_;
    QorLuaScriptFolderSource scripts_;
    QorMemoryAssetLibrary library_;
};

}  // namespace qor
