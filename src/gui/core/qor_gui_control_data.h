#pragma once
// The records that carry a control's values across the script boundary.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"

struct lua_State;

namespace qor {

class QorGuiControlData {
public:
    virtual ~QorGuiControlData() = default;

    int controlId = -1;
    std::string name;

    void CopyFrom(const QorGuiControlData& other) {
        controlId = other.controlId;
        name = other.name;
    }
    // Empties what is valid for one step only (command lists popped from the scripts).
    virtual void ClearPerFrameData() {}
};

class QorGuiControlRegisterData {
public:
    virtual ~QorGuiControlRegisterData() = default;

    std::string name;
    std::string searchId;
    std::vector<std::shared_ptr<QorGuiControlRegisterData>> controlDatas;
    std::vector<std::shared_ptr<QorGuiControlRegisterData>> prefabDatas;

    void CopyFrom(const QorGuiControlRegisterData& other) {
        name = other.name;
        searchId = other.searchId;
        controlDatas = other.controlDatas;
        prefabDatas = other.prefabDatas;
    }
};

enum class QorGuiAnimationType : int { Animator = 0, Tween = 1 };

struct QorGuiAnimationInfo {
    std::string name;
    QorGuiAnimationType type = QorGuiAnimationType::Animator;
    fix duration = fix(0);

    bool valid() const { return !name.empty() && duration >= fix(0); }
    friend bool operator==(const QorGuiAnimationInfo&, const QorGuiAnimationInfo&) = default;
    std::size_t Hash() const;
    // Pushes {"name", "duration", "type"}.
    void PushToStack(lua_State* L) const;
};

}  // namespace qor
