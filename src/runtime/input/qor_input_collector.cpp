/*
 * Turns input action callbacks into record lists, one per action, that are handed over step by
 * step. The constructor caches the asset's actions and subscribes to their maps; after that
 * OnActionTriggerd converts float and vector callbacks to fixed point, offers them to the input
 * module and stores what the module does not consume. Collect appends the stored records, or polls
 * an action that has none. It leaves the lists filled, so Clear has to run between steps or the
 * same records would be delivered again.
 */
#include "runtime/input/qor_input_collector.h"

#include "foundation/engine_math/fconvert.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/input/qor_input_manager.h"

namespace qor {

QorInputCollector::QorInputCollector(QorInputManager& manager, std::shared_ptr<engine::InputActionAsset> asset,
                                     IQorInputModule* inputModule)
    : asset_(std::move(asset)), inputModule_(inputModule), manager_(&manager) {
    // A control type outside this table leaves the action's kind empty. That matters just for
    // polling in Collect: callbacks go by the kind of the value they carry.
    controlValueTypes_ = {{"Vector2", ValueKind::Vector2},
                          {"Stick", ValueKind::Vector2},
                          {"Button", ValueKind::Fix},
                          {"Analog", ValueKind::Fix},
                          {"Axis", ValueKind::Fix}};
    for (const auto& map : asset_->actionMaps()) {
        for (int i = 0; i < map->bindingCount(); ++i) map->ApplyBindingOverride(i, map->binding(i).overridePath);
        for (const auto& action : map->actions()) {
            // An action's control type never changes: its value kind is looked up once.
            ActionRecords& records = cachedActionInfos_.emplace_back();
            records.action = action.get();
            const auto kind = controlValueTypes_.find(action->expectedControlType());
            if (kind != controlValueTypes_.end()) records.kind = kind->second;
        }
        const int token =
            map->actionTriggered.Add([this](const engine::InputCallbackContext& c) { OnActionTriggerd(c); });
        subscriptions_.emplace_back(map.get(), token);
    }
    // Enabled last, when the records and subscriptions that a callback relies on are in place.
    asset_->Enable();
}

QorInputCollector::~QorInputCollector() { QorInputCollector::Dispose(); }

// A second call finds both lists empty and does nothing, so the destructor may follow an explicit
// Dispose. The callbacks capture this and must be removed before the object goes; asset_ keeps the
// raw map and action pointers valid until then.
void QorInputCollector::Dispose() {
    for (const auto& [map, token] : subscriptions_) map->actionTriggered.Remove(token);
    subscriptions_.clear();
    cachedActionInfos_.clear();
}

QorInputCollector::ActionRecords* QorInputCollector::Find(const engine::InputAction* action) {
    for (ActionRecords& a : cachedActionInfos_) {
        if (a.action == action) return &a;
    }
    return nullptr;
}

const std::string& QorInputCollector::GetPath(const std::string& map, const std::string& action) {
    auto key = std::make_pair(map, action);
    // Map nodes do not move, so references returned earlier stay valid as more paths are added.
    auto it = cachedPaths_.find(key);
    if (it == cachedPaths_.end()) it = cachedPaths_.emplace(std::move(key), map + "/" + action).first;
    return it->second;
}

QorInputActionInfoIdentifier QorInputCollector::CreateIdentifier(const engine::InputCallbackContext& context) {
    const engine::InputControl& control = context.control();
    QorInputActionInfoIdentifier id;
    id.deviceId = control.device().id();
    const engine::InputControl* parent = control.parent();
    const engine::InputControl* touchId = nullptr;
    // For a control inside a touch the id comes from its sibling touchId, for one directly on a
    // touchscreen from the primary touch. Other controls keep the identifier's default touchId.
    if (parent != nullptr && parent->kind() == engine::InputControlKind::Touch) {
        touchId = parent->Child("touchId");
    } else if (parent == nullptr && control.device().kind() == engine::InputDeviceKind::Touchscreen) {
        touchId = control.device().FindControl("primaryTouch/touchId");
    }
    if (touchId != nullptr) id.touchId = touchId->ReadValue().intValue;
    return id;
}

int QorInputCollector::ActionId(const engine::InputAction& action) {
    static const std::string kNoMap;
    const std::string& map = action.actionMap() != nullptr ? action.actionMap()->name() : kNoMap;
    return manager_->GetActionId(GetPath(map, action.name()));
}

// The manager numbers its actions after building this collector and answers -1 for an unknown
// path, so a -1 does not count as resolved and the next call asks again.
int QorInputCollector::ActionId(ActionRecords& records) {
    // Names and ids stay fixed once the manager has numbered the actions, so
    // the lookup is done once instead of in every step.
    if (records.actionId < 0) records.actionId = ActionId(*records.action);
    return records.actionId;
}

void QorInputCollector::OnActionTriggerd(const engine::InputCallbackContext& context) {
    QorInputActionInfo info;
    const engine::InputValue& value = context.ReadValue();
    if (value.kind == engine::InputValueKind::Vector2) {
        info.valueType = QorInputActionInfo::ValueType::Vector2;
        info.vector2Value = FixedMathExtension::ToFVector2(value.vector2Value);
    } else if (value.kind == engine::InputValueKind::Float) {
        info.valueType = QorInputActionInfo::ValueType::Fix;
        info.fixValue = fix(value.floatValue);
    } else {
        return;
    }
    const engine::InputAction& action = context.action();
    ActionRecords* records = Find(&action);
    info.actionId = records != nullptr ? ActionId(*records) : ActionId(action);
    info.state = static_cast<QorInputActionInfo::InputActionState>(context.phase());
    // Set even when the value is zero; a polled record is triggered just for a non-zero value.
    info.triggered = true;
    // A consumed callback is not stored, so Collect polls the action if it has no other record.
    if (inputModule_ != nullptr && inputModule_->ReceiveInputAction(info, CreateIdentifier(context))) return;
    if (records != nullptr) records->records.push_back(info);
}

void QorInputCollector::Collect(std::vector<QorInputActionInfo>& list) {
    for (ActionRecords& a : cachedActionInfos_) {
        // An action with two stored callbacks gives two records and no polled one; a supported
        // action without any gives exactly one.
        if (!a.records.empty()) {
            list.insert(list.end(), a.records.begin(), a.records.end());
            continue;
        }
        const engine::InputAction& action = *a.action;
        if (!a.kind) {
            engine::LogWarning("Control type not supported: " + action.expectedControlType());
            continue;
        }
        QorInputActionInfo info;
        info.actionId = ActionId(a);
        info.state = QorInputActionInfo::InputActionState::Waiting;
        const engine::InputValue& value = action.ReadValue();
        if (*a.kind == ValueKind::Vector2) {
            info.valueType = QorInputActionInfo::ValueType::Vector2;
            info.vector2Value = FixedMathExtension::ToFVector2(value.vector2Value);
            info.triggered = value.vector2Value.x != 0.0f || value.vector2Value.y != 0.0f;
        } else {
            info.valueType = QorInputActionInfo::ValueType::Fix;
            info.fixValue = fix(value.floatValue);
            info.triggered = value.floatValue != 0.0f;
        }
        list.push_back(info);
    }
}

void QorInputCollector::Clear() {
    for (ActionRecords& a : cachedActionInfos_) a.records.clear();
}

}  // namespace qor
