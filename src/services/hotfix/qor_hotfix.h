#pragma once
// The script-facing names of a content download during play. Only the names are
// fixed: the four commands are accepted and do nothing, no system acts on the
// download components, nothing raises the download events.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/defs/def_type_registry.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_describe.h"
#include "runtime/script/qor_command.h"

namespace qor {

struct QorHotfixChunk : QorChunk {
    QorString tip = std::string();
    std::map<std::int32_t, QorString> parameters;
    void Check() override {}
};

// The download host stored in the preferences under "HostfixHost".
class QorHotfixHostUtility {
public:
    static constexpr const char* kHostKey = "HostfixHost";
    // Both need a running host loop (its preferences); without one they do nothing
    // and answer "".
    static void SaveHost(const std::string& address);
    static std::string GetOverrideHost();
};

// "hotfixClearDownload", "hotfixDownload", "hotfixPaths", "hotfixSize".
std::vector<QorScriptCommandCreatorEntry> QorHotfixCommands();

// The download's definition type, for the definition tools.
void QorRegisterHotfixDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

QOR_DEF_MARKED(qor::QorHotfixChunk, "QorHotfixChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Qor", "Qor/Hotfix", "Hotfix"), QOR_FIELD(tip, qor::mark::all),
               QOR_FIELD(parameters, qor::mark::all));
