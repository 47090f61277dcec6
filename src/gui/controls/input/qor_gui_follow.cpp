/*
 * Places controls by projecting points between world, screen and rectangle space, and tests
 * gestures against a rectangle. The follow container parses script commands into commands_,
 * applies them in SetLuaData, and then moves on each call of Follow to where its target entity
 * appears on screen. The finger control puts itself under the first pressed pointer and reports
 * when the press ends. The gesture blocker answers whether a gesture may go ahead at its screen
 * position. They share the camera and rectangle lookups at the top.
 */
#include "gui/controls/input/qor_gui_follow.h"

#include <algorithm>

#include "ecs/base_components.h"
#include "ecs/world.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_gui_services.h"
#include "gui/core/qor_input_module.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/camera_util.h"
#include "runtime/input/qor_input_manager.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

// The GUI manager's UI camera, or none (screen pixels are then world units).
const engine::Camera* UiCamera() {
    const QorGuiManager* manager = CurrentGuiManager();
    return manager ? manager->camera() : nullptr;
}

// Callers test the result for null and then leave the control where it is.
engine::RectTransform* RectOf(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>().get();
}

}  // namespace

// Records the position that StopFollow returns to, so it has to run before the first Follow moves
// the control.
void QorGuiFollowContainer::OnCreated() {
    if (engine::RectTransform* rect = RectOf(*this)) initialPos_ = rect->anchoredPosition;
}

// Only parses: moving the control and refreshing the layout wait for SetLuaData. The commands stay
// in a member, not in the returned data, so a second parse replaces those of the first.
QorGuiControlData& QorGuiFollowContainer::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    commands_.clear();
    QorDrainLuaList(L, "commands", ObjectName(), [&] {
        // The list entry is on top of the stack here. Each field read is popped before the next,
        // because index -1 must mean the entry again.
        Lua::lua_getfield(L, -1, "type");
        const int type = QorLuaValueHelper::ToInteger(L, -1);
        Lua::lua_pop(L, 1);
        CustomCommand command;
        switch (static_cast<CommandType>(type)) {
            case CommandType::StopFollow: command.type = CommandType::StopFollow; break;
            case CommandType::FollowEntity:
                command.type = CommandType::FollowEntity;
                Lua::lua_getfield(L, -1, "entityId");
                command.entityId = QorLuaValueHelper::ToInteger(L, -1);
                Lua::lua_pop(L, 1);
                Lua::lua_getfield(L, -1, "offset");
                command.offset = Lua::qor_lua_tovector3(L, -1);
                Lua::lua_pop(L, 1);
                break;
            // Keeps the type a new CustomCommand starts with, so changing that default changes
            // what is stored here.
            case CommandType::RefreshLayout: break;
            // Leaves only the lambda: an entry of unknown type is dropped and the rest of the list
            // is still read.
            default: return;
        }
        commands_.push_back(command);
    });
    return QorGuiContainer::ThreadedPopFromLua(L);
}

void QorGuiFollowContainer::SetLuaData(QorGuiControlData& data) {
    QorGuiContainer::SetLuaData(data);
    // Order matters: a follow of entity 7 and then a stop ends at the initial position with no
    // target, while the reverse ends up following 7.
    for (const CustomCommand& command : commands_) {
        switch (command.type) {
            case CommandType::RefreshLayout: ForceRefreshLayout(); break;
            case CommandType::FollowEntity:
                followTargetEntityId = command.entityId;
                offset = command.offset;
                break;
            case CommandType::StopFollow:
                if (engine::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition(initialPos_);
                followTargetEntityId = 0;
                break;
        }
    }
}

// Each early return leaves the control at its last position, so it neither hides nor jumps back
// when the target disappears. Id 0 means no target.
void QorGuiFollowContainer::Follow() {
    QorEntity entity;
    if (followTargetEntityId == 0 || !QorLuaEntityDatabase::TryGetEntity(followTargetEntityId, entity)) return;
    if (entity.destroyed() || !entity.HasComp<QorTransformComp>()) return;
    const FVector3 p = entity.GetComp<QorTransformComp>().position;
    // The offset is added in world space before projection, so position 10 with offset 1.5
    // projects the point 11.5; it isn't a distance in pixels.
    const engine::Vector3 world{fix::ToFloat(p.x + offset.x), fix::ToFloat(p.y + offset.y),
                                fix::ToFloat(p.z + offset.z)};
    const engine::Handle<engine::Camera> main = engine::Camera::main();
    // Points behind the camera are projected all the same.
    const engine::Vector3 screen3 = main ? engine::WorldToScreenPoint(*main, world) : world;
    // The point is converted into the parent's rectangle, since the anchored position is relative
    // to the parent and not to the screen.
    const engine::Transform* parent = transform().parent();
    engine::RectTransform* parentRect =
        parent ? parent->gameObject().GetComponent<engine::RectTransform>().get() : nullptr;
    engine::RectTransform* rect = RectOf(*this);
    engine::Vector2 local;
    if (parentRect == nullptr || rect == nullptr ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, {screen3.x, screen3.y},
                                                                          UiCamera(), local))
        return;
    rect->SetAnchoredPosition(local);
}

void QorGuiFollowFingerControl::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiCustomControl::RemapReferences(remap);
    // A new object reference in this class needs the same call, or it would miss the remapping.
    remap(restrictArea);
}

void QorGuiFollowFingerControl::Track() {
    const QorInputManager* input = QorInputManager::Current();
    const auto* link = input ? dynamic_cast<const QorInputModuleLink*>(input->inputModule()) : nullptr;
    const QorInputModule* module = link ? link->module() : nullptr;
    const QorPointerState* first = nullptr;
    // The pointer is picked anew on each call. If two are pressed and the first is released, the
    // control goes to the second without an end event, as the drag ends only when none is left. A
    // missing input module counts as no press too.
    if (module != nullptr)
        for (const auto& s : module->pointerStates())
            if (s->active && s->leftButton.isPressed()) {
                first = s.get();
                break;
            }
    if (first == nullptr) {
        // The executed release ended the press.
        if (dragging_) AddGuiEvent(std::make_shared<QorGuiControlEndDragEvent>());
        dragging_ = false;
        return;
    }
    // Set before the projection, so a press whose point can't be projected still gets its end
    // event.
    dragging_ = true;
    engine::RectTransform* rect = RectOf(*this);
    engine::Vector3 world;
    if (rect == nullptr || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                               *rect, first->eventData->position, UiCamera(), world))
        return;
    if (restrictArea) {
        engine::Vector3 corners[4];
        restrictArea->GetWorldCorners(corners);
        // Corners 0 and 2 are opposite ones and serve as minimum and maximum: with x from 0 to
        // 100, a pointer at 130 gives 100. This limits the control's position, not its edges, and
        // presumes an area that isn't rotated.
        world.x = std::min(std::max(world.x, corners[0].x), corners[2].x);
        world.y = std::min(std::max(world.y, corners[0].y), corners[2].y);
    }
    transform().SetPosition(world);
}

// True lets the gesture pass. False needs an enabled blocker, a type covered by blockFlags and a
// point inside the rectangle.
bool QorGuiGestureBlocker::Check(const IQorGestureInfo& info) {
    const int type = static_cast<int>(info.gestureType());
    // Every bit of the type must be in blockFlags: with flags 6, type 2 leaves 0 and goes on to
    // the area test, while type 3 leaves 1 and passes.
    if ((type & ~blockFlags) != 0 || !isActiveAndEnabled()) return true;
    engine::RectTransform* rect = RectOf(*this);
    if (rect == nullptr) return true;
    const engine::Camera* camera = UiCamera();
    const engine::Transform* root = &transform();
    while (root->parent() != nullptr) root = root->parent();
    // A canvas on the topmost object replaces the UI camera with its own, unless it is an overlay
    // or has none; canvases further down aren't consulted.
    if (auto canvas = root->gameObject().GetComponent<engine::Canvas>())
        if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay && canvas->worldCamera)
            camera = canvas->worldCamera.get();
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, info.screenPosition(), camera);
}

}  // namespace qor
