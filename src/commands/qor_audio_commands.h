#pragma once
// The scripts' sound command "audio": its integer "commandType" selects what it
// does (post sound events, banks, parameters, states, the sound language, the
// characters' voice lines); fields are read without a type check, and a sub-kind
// the table does not list (5 GetRTPC, 11, 12, any other) gives no command.
#include <cstdint>
#include <vector>

#include "runtime/script/qor_command.h"

namespace qor {

class QorScriptCommandCreator_Audio final : public QorScriptCommandCreator {
public:
    enum class AudioCommandType : std::int32_t {
        PostEvent = 0,
        LoadBank = 1,
        UnloadBank = 2,
        SetGlobalRTPC = 3,
        SetRTPC = 4,
        GetRTPC = 5,
        SetState = 6,
        SetNameState = 7,
        PostIDEvent = 8,
        PostNameEvent = 9,
        SetLanguage = 10,
        PostVoice = 13,
        ClearVoice = 14,
    };
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* lua, QorScriptedUnityObjectManager*) override;
};

// {"audio"}.
std::vector<QorScriptCommandCreatorEntry> QorAudioCommands();

}  // namespace qor
