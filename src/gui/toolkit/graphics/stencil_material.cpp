/*
 * Finds or makes the material copy that carries a given stencil setup and counts how many callers
 * hold it. Add searches one process-wide list and either raises a matching entry's count or
 * appends a new copy; Remove lowers the count and destroys the copy at zero. Each Add that
 * returned a copy therefore needs one Remove with that same handle. ClearAll empties the list
 * regardless of counts and is registered with the process state.
 */
#include "gui/toolkit/graphics/stencil_material.h"

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

std::string ColorMaskName(ColorWriteMask m) {
    if (m == ColorWriteMask::All) return "All";
    return std::to_string(static_cast<int>(m));
}

}  // namespace

// A function-local static is built on first use, so the list exists whenever a static initialiser
// elsewhere reaches it.
std::vector<StencilMaterial::MatEntry>& StencilMaterial::m_List() {
    static std::vector<MatEntry> list;
    return list;
}

engine::Handle<engine::Material> StencilMaterial::Add(const engine::Handle<engine::Material>& baseMat, int stencilID,
                                                      StencilOp operation, CompareFunction compareFunction,
                                                      ColorWriteMask colorWriteMask, int readMask, int writeMask) {
    // With stencil ID 0 and all channels written there is nothing to mask, so the base comes back
    // uncounted. ID 0 with a narrower colour mask still gets a copy.
    if ((stencilID <= 0 && colorWriteMask == ColorWriteMask::All) || !baseMat) return baseMat;
    for (const char* property :
         {"_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask", "_StencilWriteMask", "_ColorMask"}) {
        if (!baseMat->HasProperty(property)) {
            engine::LogWarning("Material " + baseMat->name() + " doesn't have " + property + " property");
            return baseMat;
        }
    }
    for (MatEntry& e : m_List()) {
        // The key is the base plus all six settings; the alpha clip flag is left out because it
        // follows from two of them.
        if (e.baseMat == baseMat && e.stencilId == stencilID && e.operation == operation &&
            e.compareFunction == compareFunction && e.readMask == readMask && e.writeMask == writeMask &&
            e.colorMask == colorWriteMask) {
            ++e.count;
            return e.customMat;
        }
    }
    MatEntry e;
    e.count = 1;
    e.baseMat = baseMat;
    // The settings go on a copy, so other users of the base material keep their own values.
    e.customMat = engine::Handle<engine::Material>::Make(*baseMat);
    e.customMat->hideAndDontSave = true;
    e.stencilId = stencilID;
    e.operation = operation;
    e.compareFunction = compareFunction;
    e.readMask = readMask;
    e.writeMask = writeMask;
    e.colorMask = colorWriteMask;
    // Clipping matters only when drawing changes the stencil buffer: Keep with write mask 255
    // gives false, another operation with 255 gives true, and with 0 false again.
    e.useAlphaClip = operation != StencilOp::Keep && writeMask > 0;
    e.customMat->SetName("Stencil Id:" + std::to_string(stencilID) + ", Op:" + engine::StencilOpName(operation) +
                         ", Comp:" + engine::CompareFunctionName(compareFunction) +
                         ", WriteMask:" + std::to_string(writeMask) + ", ReadMask:" + std::to_string(readMask) +
                         ", ColorMask:" + ColorMaskName(colorWriteMask) +
                         " AlphaClip:" + (e.useAlphaClip ? "True" : "False") + " (" + baseMat->name() + ")");
    engine::Material& m = *e.customMat;
    m.SetInt("_Stencil", stencilID);
    m.SetInt("_StencilOp", static_cast<int>(operation));
    m.SetInt("_StencilComp", static_cast<int>(compareFunction));
    m.SetInt("_StencilReadMask", readMask);
    m.SetInt("_StencilWriteMask", writeMask);
    m.SetInt("_ColorMask", static_cast<int>(colorWriteMask));
    m.SetInt("_UseUIAlphaClip", e.useAlphaClip ? 1 : 0);
    if (e.useAlphaClip) {
        m.EnableKeyword(kAlphaClipKeyword);
    } else {
        m.DisableKeyword(kAlphaClipKeyword);
    }
    m_List().push_back(e);
    return e.customMat;
}

void StencilMaterial::Remove(const engine::Handle<engine::Material>& customMat) {
    if (!customMat) return;
    auto& list = m_List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A handle that is not in the list, such as a base material Add passed through, falls out
        // of the loop unchanged.
        if (!(list[i].customMat == customMat)) continue;
        if (--list[i].count == 0) {
            engine::DestroyImmediate(list[i].customMat);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

void StencilMaterial::ClearAll() {
    // Copies go even while counted; a later Remove for one finds no entry.
    for (MatEntry& e : m_List()) engine::DestroyImmediate(e.customMat);
    m_List().clear();
}

int StencilMaterial::UseCount(const engine::Handle<engine::Material>& customMat) {
    for (const MatEntry& e : m_List()) {
        if (e.customMat == customMat) return e.count;
    }
    return 0;
}

int StencilMaterial::entryCount() { return static_cast<int>(m_List().size()); }

namespace {

const int kProcessState = engine::ProcessState::Register(&StencilMaterial::ClearAll);

}  // namespace

}  // namespace qor
