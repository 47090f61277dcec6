/*
 * Declares event records that carry their payload as plain members and write themselves to Lua.
 * Events without a payload share one template, while the others are structs of their own whose
 * push methods are defined in the source file. The value of type() selects the name that goes into
 * the table, which is how a script tells the events apart.
 */
#pragma once
// The records of the control events and their table forms: "type" is the event
// type's name, followed by the record's own fields.
#include <optional>
#include <string>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "gui/core/qor_gui_control_event.h"

namespace qor {

// "Click", "ValueChanged", ...; empty outside None..PageFinished.
const std::string& GetEventTypeName(QorGuiControlEventType type);

// Pushes {"type" = name}, the whole form of an event without fields.
void PushEventTable(lua_State* L, QorGuiControlEventType type, int fields = 0);

// The type is a template argument, so the event needs no data member and each alias below is a
// distinct C++ type. Pushing a Click gives just {"type" = "Click"}.
template <QorGuiControlEventType T>
struct QorGuiControlPlainEvent final : IQorGuiControlEvent {
    QorGuiControlEventType type() const override { return T; }
    void ThreadedPushToLua(lua_State* L) const override { PushEventTable(L, T); }
};

using QorGuiControlClickEvent = QorGuiControlPlainEvent<QorGuiControlEventType::Click>;
using QorGuiControlClickSpaceEvent = QorGuiControlPlainEvent<QorGuiControlEventType::ClickSpace>;
using QorGuiControlCompleteEvent = QorGuiControlPlainEvent<QorGuiControlEventType::Complete>;
using QorGuiControlPointerDownEvent = QorGuiControlPlainEvent<QorGuiControlEventType::PointerDown>;
using QorGuiControlPointerUpEvent = QorGuiControlPlainEvent<QorGuiControlEventType::PointerUp>;
using QorGuiControlPointerEnterEvent = QorGuiControlPlainEvent<QorGuiControlEventType::PointerEnter>;
using QorGuiControlPointerExitEvent = QorGuiControlPlainEvent<QorGuiControlEventType::PointerExit>;
using QorGuiControlBeginStayStillEvent = QorGuiControlPlainEvent<QorGuiControlEventType::BeginStayStill>;
using QorGuiControlEndStayStillEvent = QorGuiControlPlainEvent<QorGuiControlEventType::EndStayStill>;
using QorGuiControlBeginDragEvent = QorGuiControlPlainEvent<QorGuiControlEventType::BeginDrag>;
using QorGuiControlEndDragEvent = QorGuiControlPlainEvent<QorGuiControlEventType::EndDrag>;
using QorGuiControlHoldingEvent = QorGuiControlPlainEvent<QorGuiControlEventType::Holding>;

// All three fields are written even when left at their defaults, so a script reads 0 here and not
// nil.
struct QorGuiControlValueChangedEvent final : IQorGuiControlEvent {
    fix value = fix(0);
    fix normalizedValue = fix(0);
    FVector2 position;
    QorGuiControlEventType type() const override { return QorGuiControlEventType::ValueChanged; }
    void ThreadedPushToLua(lua_State* L) const override;
};

// A missing string is nil in the table.
struct QorGuiControlLinkClickEvent final : IQorGuiControlEvent {
    std::optional<std::string> rawLink, scheme, path;
    QorGuiControlEventType type() const override { return QorGuiControlEventType::LinkClick; }
    void ThreadedPushToLua(lua_State* L) const override;
};

// Without a url the table holds "type" alone.
struct QorGuiControlPageFinishedEvent final : IQorGuiControlEvent {
    std::optional<std::string> url;
    QorGuiControlEventType type() const override { return QorGuiControlEventType::PageFinished; }
    void ThreadedPushToLua(lua_State* L) const override;
};

// An id left at -1 is pushed as the number -1, so a script has to compare with -1 and not test for
// nil.
struct SelectChangeEvent final : IQorGuiControlEvent {
    int controlId = -1;
    int lastControlId = -1;
    QorGuiControlEventType type() const override { return QorGuiControlEventType::SelectChange; }
    void ThreadedPushToLua(lua_State* L) const override;
};

// The custom name travels in its own "name" field beside "type" = "NameEvent", so it can't be
// confused with a built-in type name.
struct QorGuiControlNameEvent final : IQorGuiControlEvent {
    explicit QorGuiControlNameEvent(std::string eventName) : name(std::move(eventName)) {}
    std::string name;
    QorGuiControlEventType type() const override { return QorGuiControlEventType::NameEvent; }
    void ThreadedPushToLua(lua_State* L) const override;
};

}  // namespace qor
