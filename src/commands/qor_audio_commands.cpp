/*
 * Copies the fields of one "audio" table into a command object and later hands them to the sound
 * layer. The creator picks the command class by "commandType"; Make obtains the object and calls
 * its Read while the table is still on the Lua stack. DoRun later calls Act, which works from
 * those copies and never sees the Lua state. The two voice commands are the exception to passing
 * calls on to QorAudioSystemUtil: they edit QorAudioVoiceAssetComp components in the entity world.
 * Objects are used again, so each Read must assign every field its Act relies on.
 */
#include "commands/qor_audio_commands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/qor_command_fields.h"
#include "ecs/world.h"
#include "platform/engine/base/engine_log.h"
#include "platform/qlua/lua_stack_check.h"
#include "script/qor_lua_entity_db.h"
#include "services/sound/qor_audio_system_util.h"

namespace qor {

namespace {

using Text = std::optional<std::string>;

// Called from Act and not from Read, so the script's id is resolved against the entity database as
// it stands when the command runs.
std::uint64_t SoundObjectOf(std::int32_t luaEntityId) {
    return QorAudioSystemUtil::GetAudioEntityID(QorLuaEntityDatabase::GetEntity(luaEntityId));
}

// No sound command clears anything after running: the fields stay until the
// object's next use overwrites them.
template <class Self>
class QorAudioCommand : public QorScriptCommand<Self> {
protected:
    // The cast reaches the derived Act without another virtual function. The Lua state is dropped
    // here, so an Act has nothing but what Read stored.
    void DoRun(lua_State*) override { static_cast<Self*>(this)->Act(); }
    void OnDelete() override {}
};

class QorScriptCommand_Audio_PostEvent final : public QorAudioCommand<QorScriptCommand_Audio_PostEvent> {
public:
    std::int32_t luaEntityId = 0;
    std::uint32_t id = 0;
    Text name;
    std::uint32_t callbackId = 0;
    void Read(const QorCommandFields& f) {
        luaEntityId = f.EntityId();
        name = f.Text("name");
        id = f.Id("id");
        // A table without "callbackId" gives 0. Id keeps the low 32 bits, so a script value of -1
        // arrives as 4294967295.
        callbackId = f.Id("callbackId");
    }
    // A missing name becomes an empty string here, whereas the event posted by name alone passes
    // its optional on unchanged.
    void Act() { QorAudioSystemUtil::PostEvent(SoundObjectOf(luaEntityId), id, name.value_or(""), callbackId); }
};

class QorScriptCommand_Audio_LoadBank final : public QorAudioCommand<QorScriptCommand_Audio_LoadBank> {
public:
    Text bankName;
    bool decodeBank = false;
    bool saveDecodedBank = false;
    void Read(const QorCommandFields& f) {
        bankName = f.Text("name");
        // Lua truth applies to both flags: 0 and "" switch them on, and only nil or false leaves
        // them off.
        decodeBank = f.Truthy("decodeBank");
        saveDecodedBank = f.Truthy("saveDecodedBank");
    }
    // The name goes on as an optional, so "no name given" stays distinct from an empty name.
    void Act() { QorAudioSystemUtil::LoadBank(bankName, decodeBank, saveDecodedBank); }
};

class QorScriptCommand_Audio_UnloadBank final : public QorAudioCommand<QorScriptCommand_Audio_UnloadBank> {
public:
    Text bankName;
    void Read(const QorCommandFields& f) { bankName = f.Text("name"); }
    void Act() { QorAudioSystemUtil::UnloadBank(bankName); }
};

// The name is carried, not used: parameters are addressed by id.
class QorScriptCommand_Audio_SetGlobalParameter final
    : public QorAudioCommand<QorScriptCommand_Audio_SetGlobalParameter> {
public:
    std::uint32_t id = 0;
    Text name;
    fix value;
    void Read(const QorCommandFields& f) {
        id = f.Id("id");
        name = f.Text("name");
        value = f.Number("value");
    }
    void Act() { QorAudioSystemUtil::SetGlobalParameter(id, value); }
};

class QorScriptCommand_Audio_SetParameter final : public QorAudioCommand<QorScriptCommand_Audio_SetParameter> {
public:
    std::int32_t luaEntityId = 0;
    std::uint32_t id = 0;
    fix value;
    void Read(const QorCommandFields& f) {
        luaEntityId = f.EntityId();
        id = f.Id("id");
        value = f.Number("value");
    }
    void Act() { QorAudioSystemUtil::SetParameter(SoundObjectOf(luaEntityId), id, value); }
};

class QorScriptCommand_Audio_SetState final : public QorAudioCommand<QorScriptCommand_Audio_SetState> {
public:
    std::uint32_t id = 0;
    std::uint32_t groupId = 0;
    void Read(const QorCommandFields& f) {
        id = f.Id("id");
        groupId = f.Id("groupId");
    }
    // The state id comes first and the group second, the reverse of the name form below. Both are
    // plain 32-bit numbers, so swapping them would still compile.
    void Act() { QorAudioSystemUtil::SetState(id, groupId); }
};

class QorScriptCommand_Audio_SetNameState final : public QorAudioCommand<QorScriptCommand_Audio_SetNameState> {
public:
    Text groupName;
    Text stateName;
    void Read(const QorCommandFields& f) {
        groupName = f.Text("groupName");
        stateName = f.Text("stateName");
    }
    void Act() { QorAudioSystemUtil::SetState(groupName, stateName); }
};

class QorScriptCommand_Audio_PostSingletonEvent final
    : public QorAudioCommand<QorScriptCommand_Audio_PostSingletonEvent> {
public:
    std::uint32_t id = 0;
    std::uint32_t callbackId = 0;
    void Read(const QorCommandFields& f) {
        id = f.Id("id");
        callbackId = f.Id("callbackId");
    }
    // No entity is read for this kind, so the overload without a sound object is used.
    void Act() { QorAudioSystemUtil::PostEvent(id, callbackId); }
};

class QorScriptCommand_Audio_PostNameEvent final : public QorAudioCommand<QorScriptCommand_Audio_PostNameEvent> {
public:
    Text name;
    void Read(const QorCommandFields& f) { name = f.Text("name"); }
    void Act() { QorAudioSystemUtil::PostEvent(name); }
};

class QorScriptCommand_Audio_SetLanguage final : public QorAudioCommand<QorScriptCommand_Audio_SetLanguage> {
public:
    Text language;
    void Read(const QorCommandFields& f) { language = f.Text("language"); }
    void Act() { QorAudioSystemUtil::SetLanguage(language); }
};

// An id of 0 and an empty name are not queued; a name the table did not give is
// queued as none.
void Queue(QorAudioVoiceAssetComp& voice, std::uint32_t eventId, const Text& eventName) {
    // The two lists grow independently: id 7 with "hello" adds to both, id 7 with "" adds only the
    // id, id 0 with "" adds nothing, and id 0 without a name adds one empty optional. An index in
    // one list therefore says nothing about the other.
    if (eventId != 0) voice.eventIds.push_back(eventId);
    if (!eventName || !eventName->empty()) voice.eventNames.push_back(eventName);
}

// Gathers voice lines per character: a line joins the character's existing component, and a new
// entity is made only when no component matches.
class QorScriptCommand_Audio_PostVoice final : public QorAudioCommand<QorScriptCommand_Audio_PostVoice> {
public:
    Text character;
    std::uint32_t eventId = 0;
    Text eventName;
    void Read(const QorCommandFields& f) {
        character = f.Text("character");
        eventId = f.Id("eventId");
        eventName = f.Text("eventName");
    }
    void Act() {
        auto& voices = QorSystem::GetComps<QorAudioVoiceAssetComp>();
        for (const int index : voices) {
            QorAudioVoiceAssetComp& voice = voices.Item(index).comp;
            // The test for a given name guards the dereference. The first match takes the line and
            // ends the command, so a second component with the same character would not be
            // reached.
            if (character && voice.character == *character) {
                Queue(voice, eventId, eventName);
                return;
            }
        }
        // Runs only after the search found nothing, and must stay ahead of the dereferences below.
        // An empty name is refused with the same message as a missing one.
        if (!character || character->empty()) {
            engine::LogError("Character Voice load error, character is Null.");
            return;
        }
        const QorEntity entity = QorSystem::CreateEntity("Voice Asset " + *character);
        // Filled while still local, so the entity receives a component whose first line is already
        // queued.
        QorAudioVoiceAssetComp voice = QorSystem::CreateComp<QorAudioVoiceAssetComp>();
        voice.character = *character;
        Queue(voice, eventId, eventName);
        entity.AddComp<QorAudioVoiceAssetComp>(voice);
    }
};

class QorScriptCommand_Audio_ClearVoice final : public QorAudioCommand<QorScriptCommand_Audio_ClearVoice> {
public:
    void Read(const QorCommandFields&) {}
    void Act() {
        // Destroying removes entries from the store being walked: take the owners first.
        owners_.clear();
        auto& voices = QorSystem::GetComps<QorAudioVoiceAssetComp>();
        for (const int index : voices) owners_.push_back(voices.Item(index).entity);
        // The whole entity goes, not just its voice component, so anything else attached to it is
        // lost as well.
        for (const QorEntity entity : owners_) QorWorld::current().DestroyEntity(entity);
    }

private:
    // Scratch list for Act. As a member it keeps its capacity between uses, but after a run it
    // still holds the handles of destroyed entities, so it means nothing outside Act.
    std::vector<QorEntity> owners_;
};

// The shared path of all sub-kinds. Read has to follow at once, because the fields can be reached
// only while the command table is on the stack top. The result is a raw pointer to an object
// obtained from the command manager; nothing here deletes it.
template <class Command>
QorScriptCommand<>* Make(const QorCommandFields& fields) {
    Command* command = QorScriptCommandManager::CreateCommand<Command>();
    command->Read(fields);
    return command;
}

}  // namespace

QorScriptCommand<>* QorScriptCommandCreator_Audio::ThreadedCreateCommand(lua_State* lua,
                                                                         QorScriptedUnityObjectManager*) {
    const QorLuaStackCheck check(lua);
    const QorCommandFields f(lua);
    // A missing "commandType" reads as 0 and therefore creates a PostEvent command instead of
    // reaching the default branch.
    switch (static_cast<AudioCommandType>(f.Int("commandType"))) {
        case AudioCommandType::PostEvent: return Make<QorScriptCommand_Audio_PostEvent>(f);
        case AudioCommandType::LoadBank: return Make<QorScriptCommand_Audio_LoadBank>(f);
        case AudioCommandType::UnloadBank: return Make<QorScriptCommand_Audio_UnloadBank>(f);
        case AudioCommandType::SetGlobalRTPC: return Make<QorScriptCommand_Audio_SetGlobalParameter>(f);
        case AudioCommandType::SetRTPC: return Make<QorScriptCommand_Audio_SetParameter>(f);
        case AudioCommandType::SetState: return Make<QorScriptCommand_Audio_SetState>(f);
        case AudioCommandType::SetNameState: return Make<QorScriptCommand_Audio_SetNameState>(f);
        case AudioCommandType::PostIDEvent: return Make<QorScriptCommand_Audio_PostSingletonEvent>(f);
        case AudioCommandType::PostNameEvent: return Make<QorScriptCommand_Audio_PostNameEvent>(f);
        case AudioCommandType::SetLanguage: return Make<QorScriptCommand_Audio_SetLanguage>(f);
        case AudioCommandType::PostVoice: return Make<QorScriptCommand_Audio_PostVoice>(f);
        case AudioCommandType::ClearVoice: return Make<QorScriptCommand_Audio_ClearVoice>(f);
        default: return nullptr;
    }
}

// The entry holds a factory, not a creator, so each call of it builds a new creator.
std::vector<QorScriptCommandCreatorEntry> QorAudioCommands() {
    return {{"audio", [] { return std::make_unique<QorScriptCommandCreator_Audio>(); }}};
}

}  // namespace qor
