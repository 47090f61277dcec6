#pragma once
// The project's layer names, by layer number 0..31. The engine's own names are
// built in; a project adds the others. Main thread only.
#include <array>
#include <string>
#include <string_view>

namespace qor::engine {

class LayerMask {
public:
    // The layer of that name, or -1 when the project has none.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or outside 0..31.
    static std::string LayerToName(int layer);
    // Names a layer; a layer outside 0..31 is ignored.
    static void SetLayerName(int layer, std::string name);
    // Back to the engine's own names only.
    static void ResetLayerNames();

private:
    static std::array<std::string, 32>& names();
};

}  // namespace qor::engine
