#pragma once
// The image motion control of the main canvas template. Its least form: the GUI
// manager finds it and hands it itself; the motions come with the game's interface.
#include <memory>

#include "gui/core/qor_gui_image_motion_control_base.h"

namespace qor {

class QorGuiImageMotionControl final : public QorGuiImageMotionControlBase {
public:
    QorGuiImageMotionControl() = default;
    QorGuiImageMotionControl(const QorGuiImageMotionControl& other) : QorGuiImageMotionControlBase(other) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiImageMotionControl>(*this);
    }
};

}  // namespace qor
