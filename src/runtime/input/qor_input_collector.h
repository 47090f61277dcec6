#pragma once
// Reads the engine's input actions into action records: the callbacks of a step
// in arrival order, or one polled Waiting record for an action without any.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "runtime/input/qor_input_action_info.h"
#include "runtime/input/qor_input_module.h"

namespace qor {

class QorInputManager;

class QorInputCollector {
public:
    // The manager and module must outlive the collector (the module may be null).
    QorInputCollector(QorInputManager& manager, std::shared_ptr<engine::InputActionAsset> asset,
                      IQorInputModule* inputModule);
    virtual ~QorInputCollector();
    QorInputCollector(const QorInputCollector&) = delete;
    QorInputCollector& operator=(const QorInputCollector&) = delete;

    void Collect(std::vector<QorInputActionInfo>& list);
    void Clear();
    virtual void Dispose();

    void OnActionTriggerd(const engine::InputCallbackContext& context);
    // "<map>/<action>", built once per pair; valid while the collector lives.
    const std::string& GetPath(const std::string& map, const std::string& action);
    static QorInputActionInfoIdentifier CreateIdentifier(const engine::InputCallbackContext& context);

private:
    enum class ValueKind { Fix, Vector2 };
    struct ActionRecords {
        engine::InputAction* action;
        std::vector<QorInputActionInfo> records;
        int actionId = -1;              // the manager's id, once it has one
        std::optional<ValueKind> kind;  // none for a control type that is not supported
    };
    ActionRecords* Find(const engine::InputAction* action);
    int ActionId(const engine::InputAction& action);
    int ActionId(ActionRecords& records);

    std::shared_ptr<engine::InputActionAsset> asset_;
    IQorInputModule* inputModule_;
    QorInputManager* manager_;
    std::map<std::string, ValueKind> controlValueTypes_;
    std::map<std::pair<std::string, std::string>, std::string> cachedPaths_;
    // Every action of every map, in asset order.
    std::vector<ActionRecords> cachedActionInfos_;
    std::vector<std::pair<engine::InputActionMap*, int>> subscriptions_;
};

}  // namespace qor
