#pragma once
// How the GUI manager gives a template loaded by GUID its plain pane control: the
// control layer provides it. Without that layer no pane is made.
#include "foundation/util/qor_service.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class QorGuiControl;

class IQorGuiPaneFactory {
public:
    static constexpr const char* kServiceName = "IQorGuiPaneFactory";
    virtual ~IQorGuiPaneFactory() = default;
    // The pane added to the object; valid while the object lives. Null without panes.
    virtual QorGuiControl* AddPane(engine::GameObject&) { return nullptr; }
};

}  // namespace qor
