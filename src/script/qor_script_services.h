#pragma once
// What the script side asks of higher layers, as services
// (foundation/util/qor_service.h).
#include <optional>
#include <string>

#include "foundation/util/qor_service.h"

namespace qor {

class QorLuaManager;

// The game loop's save of the running game's replay, which the Lua state's crash
// handler asks for (QorPlayMode.SaveReplay("Crash")).
class IQorCrashReplay {
public:
    static constexpr const char* kServiceName = "IQorCrashReplay";
    static constexpr bool kServiceRequired = true;

    virtual ~IQorCrashReplay() = default;
    // Called from inside the native library: must not raise.
    virtual void SaveReplay(const std::string& descriptor) noexcept = 0;
};

// The network layer's message-schema collection (QorProtoLoader). Without it there
// are no schemas: nothing to load and no schema text.
class IQorProtoLoader {
public:
    static constexpr const char* kServiceName = "IQorProtoLoader";

    virtual ~IQorProtoLoader() = default;
    // Loads the schema collection; at the start of every scripted run.
    virtual void Initialize() {}
    // Hands every schema to the scripts.
    virtual void LoadAllProtos(QorLuaManager&) {}
    // The text of the schema of exactly that name, or none.
    virtual std::optional<std::string> LoadFile(const std::string&) { return std::nullopt; }
};

}  // namespace qor
